// Derived blade data rebuilt from what the user entered: the closure of the
// contour, the stiffeners' cut lines, the plating zones with their centroids,
// order and plate data, the stock-axis crossings and the contour's extents.
//
// The project's recompute (ProjectRecompute.h) derives them after every
// change; a run reads them as the recompute left them.
#pragma once

#include "kernel/PolygonIndex.h"
#include "kernel/PolygonTools.h"

// The distance (m) within which the contour counts as closed and the plating
// zones are cut, wherever the blade's derived data are rebuilt.
constexpr Single kBladeTolerance = 1e-5f;

// Makes the blade ready for a run: checks the contour's closure (offering
// to close it), rebuilds the cut lines, then the plating zones within
// kBladeTolerance, carrying the plate data of the old zones over to the new
// ones (CarryZoneData). No zones are rebuilt when the contour is not closed.
// The record's plates count as fitting its blade afterwards (PlatesFitBlade).
// Returns how many plates lost their data.
int PrepareBladeForUse(TY_RudderData& rudder);

// Rebuilds the plating zones of a closed contour within kBladeTolerance,
// carrying the plate data of the old zones over to the new ones
// (CarryZoneData); the plates fit the blade afterwards. Returns how many
// plates lost their data.
int RebuildPlatingZones(TY_Blade& blade);

// Whether PrepareBladeForUse would change nothing in the record: its plates
// were built from its contour and stiffeners as they are, the contour is
// closed, and no value they are cut from lies outside its range.
bool BladeDataCurrent(const TY_RudderData& rudder);

// Whether the contour has more than two nodes and its last node equals the
// first exactly.
bool IsContourClosed(const PointArray& nodes);

// The flag: IsContourClosed. An open contour of more than two nodes is first
// offered to be closed; Yes appends a copy of the first node.
void CheckContourClosed(PointArray& nodes, Boolean& flag);

// The stiffener's cut points and piece kinds against the blade contour.
void ComputeCutLine(const TY_Blade& blade, TY_Stiffener& stiffener);
void ComputeCutLine(const PolygonIndex& contour, TY_Stiffener& stiffener);
// ComputeCutLine for every stiffener of the blade.
void ComputeCutLines(TY_Blade& blade);

// Rebuilds the plating zones from the contour and the stiffeners: outlines,
// centroids, longest runs and order. The plate data stay with the position
// in the list.
void BuildPlatingZones(TY_Blade& blade, Single tolerance);

// One polyline per stiffener: the end points of its pieces inside the contour.
void StiffenerCutLines(PolylineList& lines, const ZArray<TY_Stiffener>& stiffeners);

// The plate list resized to the zones, each record taking its zone's outline
// (moved out of the zone list).
void ZonesToPlates(PolylineList& zones, ZArray<TY_Plate>& plates);

// The levels of the horizontal stiffeners, ascending.
void HorizontalStiffenerLevels(ZArray<Single>& levels, const ZArray<TY_Stiffener>& stiffeners);

// Regroups the plates band by band from the bottom: first those whose
// centroid lies at or below the lowest level, and so on; the rest last.
void OrderPlatesByLevel(ZArray<TY_Plate>& plates, const ZArray<Single>& levels);

// Gives each new plate the plate data (thicknesses and reinforcement types)
// of the old zone whose place it keeps: the zone it is rebuilt as unchanged
// (their centroids agree within a millimetre, wherever the centroid lies),
// else the one old zone whose centroid it holds. A plate holding several old
// centroids, or none, starts with empty plate data. Returns how many old
// zones with plate data gave it to no new plate: those data are lost.
int CarryZoneData(ZArray<TY_Plate>& plates, const ZArray<TY_Plate>& old);

// Whether the zone's outline has a centroid: three points or more around an
// area. The rebuild of the zones stores it in CG for exactly these.
bool PlateHasCentroid(const TY_Plate& plate);

// The centroid and plate data of every zone, without the outlines.
void CopyZones(ZArray<TY_Plate>& copy, const ZArray<TY_Plate>& plates);

// Status of CheckStockAxisCrossings.
enum StockAxisStatus : Integer { kStockAxisOk = 0, kStockAxisIncoherent = 1 };

// The levels where the stock axis u = x crosses the contour, checked against
// the number the rudder type expects: the lowest and highest crossing, the
// second and fourth crossing (0 when the type has fewer), and the heights of
// the cut-outs between the second and third and the fourth and fifth. On a
// mismatch the status is 1, with "Incoherence between Blade and Stock axis"
// in the error list when show is True.
void CheckStockAxisCrossings(const PointArray& nodes, Single x, const TY_RudderData& rudder,
                             Single& lowest, Single& highest, Single& secondLevel,
                             Single& fourthLevel, Single& firstCutOutHeight,
                             Single& secondCutOutHeight, Integer& status, Boolean show);

// The contour's derived fields: its extents (BladeExtents) and its cut-out
// levels and heights (ZCutLow, ZCutUp, HCutLow, HCutUp) from the crossings
// of the stock axis at X with the contour, zeros when the axis does not
// cross it as the rudder type requires, with the error line when show is
// True. They follow the nodes, the stock axis and the rudder type: every
// change of these calls it, in the same undo step, so that the levels in
// memory are those the project has when it is saved and opened again.
void UpdateContourFields(TY_RudderData& rudder, Boolean show);

// "Incoherence between Blade and Stock axis" in the error list when the
// stock axis does not cross the contour as the rudder type requires.
void TellIncoherentBlade(const TY_RudderData& rudder);

// ZMax, ZMin, XMin, XMax of the contour's nodes; zeros without nodes.
void BladeExtents(TY_BladeContour& contour);

// The destination becomes a copy of the source's points.
void CopyPoints(const PointArray& source, PointArray& destination);

// Copies every source polyline that has points into the destination polyline
// at the same index; the others keep what they had.
void CopyPolylines(const PolylineList& source, PolylineList& destination);
