// What the direct-calculation link wizard does: it takes one value of the
// beam model (an inertia, the horn spring, a horn factor) from its source, a
// blade section, a horizontal horn section or a diameter, shows the value the
// source gives and may keep the value linked to it.
//
// The wizard holds a choice (the section, whether the link is kept, the
// diameter); the value follows the choice. OK stores the choice with the
// value shown as one undo step, unless the record already holds them.
#pragma once

#include "TY_Rudder.h"
#include "kernel/DCModelRows.h"

#include <QString>
#include <QStringList>

// "Keep link": a section kind keeps following its section, a stock beam the
// stock diameter. The solepiece pintle beam has no stock diameter to follow,
// and a solepiece section gives nothing to follow.
bool OffersKeepLink(DCLinkKind kind);

// The unit of the value (LinkedValueName): "N/m" for the horn spring, else
// "cm4".
QString LinkedValueUnit(DCLinkKind kind);

// The items of the section list: item 0 reads "Select a section", or "No
// section available" when the source has none; item n is section n. Empty
// for the diameter kinds.
QStringList LinkSectionItems(const TY_RudderData& rudder, DCLinkKind kind);

struct DCLinkChoice {
    Long section = -1;  // the item chosen (0 "Select a section"); -1 none
    bool link = false;
    Single diameter = 0;  // m, for the diameter kinds
    bool operator==(const DCLinkChoice&) const = default;
};

// The choice the record holds: its section (none when the number lies
// beyond the list) and link flag; for the stock beams the stock diameter
// when the link is kept, else the beam's own diameter.
DCLinkChoice StoredLinkChoice(const TY_RudderData& rudder, DCLinkKind kind);
// The section number the record holds, which the list shows with its number
// while it lies beyond the list; 0 for the diameter kinds.
Long HeldLinkSection(const TY_RudderData& rudder, DCLinkKind kind);

// The value the choice gives, rounded to a whole number as the wizard shows
// and stores it, and the diameter it uses (the stock diameter for a stock
// beam that keeps its link). Taking a value from a horn section may post an
// error line or ask for the horn's d.
struct DCLinkedValue {
    Single diameter = 0;
    Single value = 0;
};
DCLinkedValue LinkedValueOf(TY_RudderData& rudder, DCLinkKind kind, const DCLinkChoice& choice);

// Why the value a choice gives cannot be stored, empty when it can: for a
// diameter kind a diameter that no rudder can have, else a value outside
// the range of the kind's field (DCValueField), named as the form of the
// project's rudder type names it ("J40 must lie within ...").
QString LinkedValueProblem(DCLinkKind kind, const DCLinkedValue& linked);

enum class LinkStore {
    Stored,     // one undo step
    Unchanged,  // nothing to store
    Refused,    // the user was told why; nothing stored
};

// OK: stores the choice with the value the wizard shows, every field of the
// row (the value, the section and the link flag; for a diameter kind the
// diameter, the inertia then coming from it), as the undo step "Direct
// Calculation data changes". Nothing is stored when the row already holds
// the choice with a value that shows as the same whole number, nor for a
// solepiece section. A value with a problem (LinkedValueProblem) is refused
// with a message.
LinkStore StoreLinkChoice(DCLinkKind kind, const DCLinkChoice& chosen, Single value);
