// What the horn-section form does to the project besides changing the
// section list (HornSectionList.h): the horn's general data, the current
// section's name, material and location, and the rows of its node and web
// tables (store, insert, delete, the current node and web).
//
// A horizontal section's nodes carry the plating thickness of the segment
// that ends at each of them, its webs a position and a thickness. A vertical
// section's node table is its external curve (the record's Nodes, current
// CurNode) and its web table its internal curve (Webs, current CurWeb),
// both points (Y, Z).
//
// Every change is one undo step recorded before the change; the shape of
// the current horizontal section is derived in that step (SectionShapes.h).
// Values that cannot be stored are refused whole: the project stays as it
// was and no undo step is recorded.
#pragma once

#include "TY_Rudder.h"
#include "core/HornFields.h"

#include <QString>

#include <optional>

// ---- The horn's general data ("Horn data changes")

// The levels of the lower and upper horn bearings' mid-heights and the
// horn's dimensions d and e (at d/2), all in m.
enum class HornNumber { LowerBearing, UpperBearing, d, e };

Single HornNumberOf(const TY_HornData& horn, HornNumber number);

// Which rudder types show the upper horn bearing (the stock's lower bearing
// for types 8 to 10, codes::UpperHornBearingLevel); for which one it is the
// horn's own, edited here: HasOwnUpperHornBearing (HornFields.h).
bool ShowsUpperHornBearing(Long rudderType);

// The number's description (HornFields.h) for the rudder type: a level's
// range for the bearings, a length's for d and e.
const ValueField& HornNumberField(HornNumber number, Long rudderType);

// Why the value cannot be stored as the number, empty when it can: a level
// that is not a number or lies outside the levels a project holds, d or e
// negative or beyond the lengths it holds.
QString HornNumberProblem(HornNumber number, Single value);

// Stores the value as the number; the upper bearing only for the rudder
// type whose horn has its own.
bool StoreHornNumber(HornNumber number, Single value);

// ---- The current section's own fields ("Section data changed")

// Its location ZLoc (either kind) and X origin (horizontal sections only),
// in m.
enum class HornSectionNumber { Location, XOrigin };

// The fields of the current section; empty or 0 without one.
QString HornSectionNameOf(const TY_HornData& horn);
Long HornSectionMaterialOf(const TY_HornData& horn);  // 1-based into the materials, 0 none
Single HornSectionNumberOf(const TY_HornData& horn, HornSectionNumber number);

// The field's description (HornFields.h) for the current section and the
// project's rudder type.
const ValueField& HornSectionNumberField(const TY_HornData& horn, HornSectionNumber number);

// Why the value cannot be stored into the current section, empty when it
// can: a location that is not a number or lies outside the levels a data
// file holds, a material the project does not have.
QString HornSectionNumberProblem(HornSectionNumber number, Single value);
QString HornSectionMaterialProblem(Long material);
// Why the name cannot be stored, empty when it can: characters the data file
// cannot hold (TypedTexts.h).
QString HornSectionNameProblem(const QString& name);

// Stores the field into the current section: the name as the data file
// reads it back, without the blanks around it, and an empty one as "Section
// nb. " and the section's list position; the X origin only into a horizontal
// section. A store without a current section does nothing.
bool StoreHornSectionName(const QString& name);
bool StoreHornSectionMaterial(Long material);
bool StoreHornSectionNumber(HornSectionNumber number, Single value);

// Each store above makes one undo step of the one field the user changed,
// recorded before the change. A value with a problem is refused with a
// message, and the project stays as it was; a value the project holds
// stores nothing. The result is true when the value was stored.

// ---- The node and web tables of the current section

// A row of the node table: a node, and for a horizontal section's node
// after the first the thickness of the segment that ends there.
struct HornNodeValues {
    Single X = 0;      // m (a vertical section: Y)
    Single Y = 0;      // m (a vertical section: Z)
    Single Thick = 0;  // mm
};

// A row of the web table: a horizontal section's web (position, thickness)
// or a point (Y, Z) of a vertical section's internal curve.
struct HornWebValues {
    Single X = 0;
    Single Y = 0;
};

// The rows' counts and current rows for the current section; 0 without one.
Integer HornNodeCount(const TY_HornData& horn);
Integer HornNodeCurrent(const TY_HornData& horn);
Integer HornWebCount(const TY_HornData& horn);
Integer HornWebCurrent(const TY_HornData& horn);

// Row k of the current section; all zero when it has no row k.
HornNodeValues HornNodeValuesOf(const TY_HornData& horn, Integer k);
HornWebValues HornWebValuesOf(const TY_HornData& horn, Integer k);

// The error line a node row of the current section refuses its values
// with, empty when they can be stored: the mistyping line when X or Y lies
// outside its field's range (or either is not a number), a line naming the
// node's thickness when it lies outside its range. The web rows: a position
// or point, or a thickness, outside its field's range.
QString HornNodeProblem(const TY_HornData& horn, const HornNodeValues& values, Integer node);
QString HornWebProblem(const TY_HornData& horn, const HornWebValues& values, Integer web);

// Stores the values into row k of the current section as the undo step
// "Node section data changes" ("Web section data changed"). Values with a
// problem are refused with their error line in the error list; the result
// is false then, and also without a row k.
bool StoreHornNodeValues(Integer k, const HornNodeValues& values);
bool StoreHornWebValues(Integer k, const HornWebValues& values);

// Insert After and Delete in the node (web) table of a horizontal section,
// each as the undo step "Node section data changed" ("Web section data
// changed") recorded before the change. shown is the current row as the
// table shows it, with what is typed there and not yet committed; it is
// stored first, in the same step. A shown row with a problem refuses the
// whole step as its store would.
//
// Insert adds a copy of the current node (web) after it and makes the copy
// current (after the last one when none is current); in a section without
// nodes (webs), one at zero. Delete removes the current node with the
// segment that ends there (the current web); the next one becomes current
// (the last one when the last went). Nothing for a vertical section,
// without a current section, or for Delete without a current row; the
// result is false then.
bool AddHornNode(const std::optional<HornNodeValues>& shown);
bool DeleteHornNode(const std::optional<HornNodeValues>& shown);
bool AddHornWeb(const std::optional<HornWebValues>& shown);
bool DeleteHornWeb(const std::optional<HornWebValues>& shown);

// Makes row k of the node (web) table of the current section current, 0
// for none; a row outside the list changes nothing. No undo step.
void MakeHornNodeCurrent(Integer k);
void MakeHornWebCurrent(Integer k);
