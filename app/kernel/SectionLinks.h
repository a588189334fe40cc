// The direct-calculation model's links kept true to their sources.
//
// When a section is deleted, a beam or horn value linked to a section by
// its number follows that section: the links to the sections after the
// deleted one move down by one and a link to the deleted section is cut
// (its value stays, no longer linked). The two renumbering routines take
// the number the caller gives and never look at the section lists.
//
// A linked value (an inertia or the horn spring from a section, a stock
// beam's inertia from a diameter) follows its source with the derivation a
// run uses (UpdateDCLinkedValue): an edit of a source brings it up to date
// within the edit's undo step, and so does the opening of a file, as part
// of the opening repair. A value whose source cannot give it without asking
// the user or reporting a fault (a horn section that cannot be calculated,
// a horn without its d) keeps what the project holds, and the form and the
// data page call it out of date.
#pragma once

#include "TY_Rudder.h"
#include "kernel/DCSupportData.h"

#include <QString>
#include <QStringList>

#include <vector>

// The three blade beams BBlad(1) to BBlad(3), linked to blade sections.
void RenumberDCBladeSections(Integer deleted, TY_DCData& data);

// The four values linked to horizontal horn sections: the horn spring
// (HornBeam), J1h, J2h and Jth.
void RenumberDCHornSections(Integer deleted, TY_DCData& data);

// The values of the rudder type's beam model that differ from what their
// sources give now, as the form or the file shows them (a whole number, the
// digits written; a stock beam's diameter as written; a link naming no
// section), or whose sources cannot give them now. A solepiece section gives no value and is
// never out of date.
std::vector<DCLinkKind> OutOfDateLinkedValues(const TY_RudderData& rudder);
bool IsLinkedValueOutOfDate(const TY_RudderData& rudder, DCLinkKind kind);

// Brings every out-of-date value that its source can give now up to date,
// with the value the derivation gives. Returns one line for each value
// changed, as the run names it with `doer` in place of "The computation".
// A project holding values outside the ranges of their forms keeps its
// linked values as they are: nothing is derived from a value that the run
// refuses (BoundedValues.h) until it is corrected.
QStringList FollowLinkedValues(TY_Rudder& project, const QString& doer);

// For the edit cores, after an edit of a source (a section's geometry, a
// stock diameter, the horn's d or e) made within its undo step: the
// project's linked values follow it in the same step, each change named in
// the error list.
void FollowLinkedValuesOfEdit();
