// What the coupling form does to the project: the cone coupling's type,
// materials and dimensions; the horizontal flange's materials, geometry,
// locking key, welding, diameter and contour nodes; the bolts, each held
// both as an x, y point and as a radius and angle; and the circle of bolts
// generated from a count, a start angle and a diameter.
//
// Every change is one undo step recorded before the change. A value that
// cannot be stored is refused with a message, the project untouched and
// nothing recorded; the result is false then.
#pragma once

#include "TY_Rudder.h"
#include "core/CouplingFields.h"
#include "kernel/BoltPlaces.h"

#include <QString>

#include <limits>
#include <optional>
#include <vector>

// ---- Cone coupling ("Cone data changes")

// The cone's dimensions by the number of their box on the form.
enum ConeDimension : int {
    kConeDu = 0,      // DStoCou, mm
    kConeTn = 1,      // mm
    kConeTs = 2,      // mm
    kConeD0 = 3,      // mm
    kConeDg = 4,      // mm
    kConeDn = 5,      // mm
    kConeDE = 6,      // mm
    kConeMF = 7,      // bending moment, N.m
    kConeMT = 8,      // torsional moment, N.m
    kConeTi = 9,      // mm
    kConeLc = 10,     // mm
    kConeDimensions = 11,
};

Single ConeDimensionOf(const TY_Cone& cone, ConeDimension which);

// Why the value cannot be the dimension, empty when it can: not a number,
// below 0, or (a length) beyond its range.
QString ConeDimensionProblem(ConeDimension which, Single value);
bool StoreConeDimension(ConeDimension which, Single value);

// The cone type: with hydraulic arrangements (locked, no key) or with a
// key. The key flag follows the type at once.
bool StoreConeType(bool hydraulic);
// The material of the massive part and of the key (1-based, 0 for none).
bool StoreConeMaterial(Long material);
bool StoreKeyMaterial(Long material);

// ---- Flange ("Flange data changes")

// The flange's and the bolts' materials, each stored on its own: a list
// showing no choice (a material the table lacks) keeps what it holds. The
// material a part holds already stores nothing.
bool StoreFlangeMaterial(Long material);
bool StoreBoltMaterial(Long material);
// A circular flange has no contour nodes: choosing it erases them (Undo
// brings them back).
bool StoreFlangeGeometry(bool circular);
bool StoreFlangeLockKey(bool withLockKey);
bool StoreFlangeWelded(bool welded);
// The diameter of a circular flange, m.
bool StoreFlangeDiameter(Single diameter);

// ---- Flange contour nodes

// Stores node `number` (x, y in m). Nothing for a number outside the list.
bool StoreFlangeNode(Integer number, const TY_PointUV& node);
// Insert and Delete, as the undo step "Nodes flange data changes". shown is
// the current node as its row shows it with what is typed there; it is
// stored first, in the same step. Insert puts a copy of the current node
// after it and makes it current; with none current the copy is of the last
// node, so no node is lost, and an empty list gets node (0, 0). Delete
// removes the current node and does nothing without one. A circular flange
// takes neither.
bool InsertFlangeNode(const std::optional<TY_PointUV>& shown);
bool DeleteCurrentFlangeNode(const std::optional<TY_PointUV>& shown);
// Makes the node current (0 for none); not an edit.
void SetCurrentFlangeNode(Integer node);

// ---- Bolts

// A bolt as the user entered it: by x, y (m) or by radius (m) and angle
// (degrees from the x axis towards y).
struct BoltEntry {
    bool polar = false;
    TY_PointUV point;
};

// A bolt as its row shows it: both forms, the one not entered computed
// from the one entered.
struct BoltRow {
    bool polar = false;
    TY_PointUV xy;
    TY_PointUV rt;
};

BoltEntry BoltEntryOf(const TY_Bolts& bolts, Integer number);
BoltRow BoltRowOf(const TY_Bolts& bolts, Integer number);

// Why the entry cannot be bolt `number`, empty when it can: a value that is
// not a number, a coordinate, radius or angle beyond its field's range.
QString BoltEntryProblem(Integer number, const BoltEntry& entry);

// Stores bolt `number` as entered ("Flange data changes"), with the other
// form computed; the bolts are no longer a generated circle (the flag the
// drawing reads).
bool StoreBolt(Integer number, const BoltEntry& entry);
// Changes the form bolt `number` is entered by ("Flange data changes"): it
// stays where it is, the form now entered taking the values the row showed
// for it, and a generated circle stays one.
bool StoreBoltForm(Integer number, bool polar);
// The bolt diameter, mm.
bool StoreBoltDiameter(Single diameter);

// Insert and Delete, as the undo step "Bolts data changes", with the shown
// bolt stored first as for the nodes; either ends the generated circle.
// Insert after the current bolt, or after the last when none is current
// (as right after a circle was generated); an empty list gets one bolt at
// (0, 0) entered by x, y.
bool InsertBolt(const std::optional<BoltEntry>& shown);
bool DeleteCurrentBolt(const std::optional<BoltEntry>& shown);
void SetCurrentBolt(Integer bolt);

// ---- Circle of bolts ("Flange data changes")

// What the circle dialog shows and generates the bolts from: the number of
// bolts, the angle of the first one from the x axis (degrees) and the
// diameter of their circle (m). A value the dialog shows empty is not a
// number.
struct BoltCircleValues {
    Single count = std::numeric_limits<Single>::quiet_NaN();
    Single startAngle = std::numeric_limits<Single>::quiet_NaN();
    Single diameter = std::numeric_limits<Single>::quiet_NaN();
};

// The values of the bolts as they are, since the data file keeps no circle:
// their number (not a number without bolts) and, when every bolt lies
// within 1 mm of one circle about the axis, the angle of the first bolt and
// the diameter of that circle; otherwise these two are not numbers.
BoltCircleValues BoltCircleValuesOf(const TY_Bolts& bolts);

// Why the value cannot be the field of the circle (kCircleBoltCount,
// kCircleStartAngle, kCircleDiameter), empty when it can: a count that is
// not a whole number from 1 to 100, a start angle beyond a turn either way,
// a diameter that is not above 0 or lies beyond what a data file holds.
QString BoltCircleValueProblem(const ValueField& field, Single value);

// Why the values cannot give a circle, empty when they can: one with a
// problem, or a diameter so small that two bolts would lie less than a
// millimetre apart where they are kept (to the millimetre).
QString BoltCircleProblem(const BoltCircleValues& values);

// The radius and angle of each bolt of a circle: the first at the start
// angle, each next one a pitch of 360 / count further on, the angles
// accumulated as they are stored (not brought back into 0 to 360), within
// the range of a bolt's angle.
std::vector<TY_PointUV> BoltCircle(Integer count, Single startAngle, Single diameter);

// Replaces every bolt by the circle of the values, each bolt entered by
// radius and angle, none current, marks the bolts as a generated circle and
// keeps its count, start angle and diameter in the bolt record, as one undo
// step. Values with a problem are refused with a message and change nothing
// (false). The values of the bolts as they are (BoltCircleValuesOf), when
// the bolts already lie on that circle, store nothing and record no undo
// step (true).
bool GenerateBoltCircle(const BoltCircleValues& values);
