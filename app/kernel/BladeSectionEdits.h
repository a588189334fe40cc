// What the blade section form does to the project: the section list (add,
// copy, delete, the current section), a section's name, location and level,
// and the rows of its node and web tables (store, insert, delete, the
// current node and web).
//
// Every change is one undo step recorded before the change, so Undo brings
// back the project as it was, a deleted section with its nodes, webs and
// the direct-calculation links to it included. The changed section's shape
// is derived in the same step (SectionShapes.h). Values that cannot be
// stored are refused whole: the project stays as it was and no undo step is
// recorded.
#pragma once

#include "TY_Rudder.h"
#include "core/BladeFields.h"

#include <QString>

#include <optional>

// ---- The section list

// The current section's number: CurSection, made 1 when it names no
// section; 0 when the project has no blade section.
Integer CurrentBladeSectionNumber(const TY_Blade& blade);
// The current section; null when the project has none.
TY_BladeSection* CurrentBladeSection(TY_Blade& blade);
const TY_BladeSection* CurrentBladeSection(const TY_Blade& blade);

// Makes section i current (a choice in the list, a level picked on the
// drawing); a number outside the list changes nothing. No undo step: the
// current section is a view of the data, not data.
void MakeBladeSectionCurrent(Integer i);

// Appends a section named "To be entered", location "Other section", at
// z = 0 without nodes or webs, and makes it current.
void AddBladeSection();

// Appends a copy of the current section and makes it current: named "Copy
// of '" + its name + "'", with its location, level, nodes, segment
// thicknesses and symmetry flags and webs, and its shape derived from them
// (SectionShapes.h). The copy has no current node or web. Nothing without a
// current section; the result is false then.
bool CopyBladeSection();

// Deletes the current section; the one before becomes current (the one
// after when the first went). The direct-calculation links to the deleted
// section are cut and those to later sections follow them. Nothing without
// a current section; the result is false then.
bool DeleteBladeSection();

// ---- The section's name, location and level

// The location classes: 1 around the stock housing, 2 other section, 3 in
// way of a recess.
enum BladeSectionLocation : Long { kAroundStockHousing = 1, kOtherSection = 2, kInWayOfRecess = 3 };

// Whether the project's rules offer the location "In way of recess": the
// steel-ship and yacht rules, for rudder type 2 and the horn rudders.
bool OffersRecessLocation(const TY_Rudder& project);

// Why the level Z (m) or the location code cannot be stored into the current
// section, empty when it can: a level that is not a number or lies outside
// the levels a data file holds, a location code other than 0 to 3.
QString BladeSectionLevelProblem(Single z);
QString BladeSectionLocationProblem(Long location);
// Why the name cannot be stored, empty when it can: characters the data file
// cannot hold (TypedTexts.h).
QString BladeSectionNameProblem(const QString& name);

// Each stores its one field into the current section as the undo step
// "Section data changes", recorded before the change: the name as the data
// file reads it back, without the blanks around it, and an empty one as "To
// be entered"; no location (0) as "Other section". A value with a problem
// is refused with a message; a value the section holds, or a store without
// a current section, does nothing. The result is true when it was stored.
bool StoreBladeSectionName(const QString& name);
bool StoreBladeSectionLocation(Long location);
bool StoreBladeSectionLevel(Single z);

// ---- The node and web tables of the current section

// A node and the segment that ends there (none for node 1).
struct SectionNodeValues {
    Single X = 0;       // m
    Single Y = 0;       // m
    Single Thick = 0;   // mm
    Boolean Sym = kFalse;
};

// Node k of the section with its segment (thickness 0, not symmetric for
// node 1 or a missing segment); all zero when the section has no node k.
SectionNodeValues SectionNodeValuesOf(const TY_BladeSection& section, Integer k);

// The error line a node row refuses its values with, empty when they can be
// stored: the mistyping line when X lies outside -1000 to 1000 m or Y
// outside -500 to 500 m (or either is not a number), a line naming the
// segment when its thickness is negative or beyond 10 m.
QString SectionNodeProblem(const SectionNodeValues& values, Integer node, Integer section);

// Stores the values into node k of the current section, with the segment
// that ends there, as the undo step "Node section data changes". Values with
// a problem are refused with a beep and their error line in the error list;
// the result is false then, and also without a node k.
bool StoreSectionNodeValues(Integer k, const SectionNodeValues& values);

struct SectionWebValues {
    Single X = 0;       // m
    Single Thick = 0;   // mm
    Single Hole = 0;    // m, 0 for no hole
};

SectionWebValues SectionWebValuesOf(const TY_BladeSection& section, Integer k);

// The error line a web row refuses its values with, empty when they can be
// stored: a position outside the levels a data file holds, a negative (or
// too large) thickness or hole breadth.
QString SectionWebProblem(const SectionWebValues& values, Integer web, Integer section);

// Stores the values into web k of the current section as the undo step "Web
// section data changes"; refused as the node values are.
bool StoreSectionWebValues(Integer k, const SectionWebValues& values);

// Insert After and Delete in the node (web) table, each as the undo step
// "Node section data changes" ("Web section data changes") recorded before
// the change. shown is the current node (web) as its row shows it, with
// what is typed there and not yet committed; it is stored first, in the
// same step, so that Undo brings back the list as it was before the typing.
// A shown node with a problem refuses the whole step as its store would,
// and so does a list that cannot take the change; the result is false
// then.
//
// Insert adds a copy of the current node (web) after it and makes the copy
// current; in a section without nodes (webs), one at zero. Delete removes
// the current node with the segment that ends there (the current web); the
// next one becomes current (the last one when the last went). Nothing
// without a current section, or for Delete without a current node (web).
bool AddBladeSectionNode(const std::optional<SectionNodeValues>& shown);
bool DeleteBladeSectionNode(const std::optional<SectionNodeValues>& shown);
bool AddBladeSectionWeb(const std::optional<SectionWebValues>& shown);
bool DeleteBladeSectionWeb(const std::optional<SectionWebValues>& shown);

// Makes node (web) k of the current section current, 0 for none; a number
// outside the list changes nothing. No undo step.
void MakeSectionNodeCurrent(Integer k);
void MakeSectionWebCurrent(Integer k);
