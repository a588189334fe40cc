// Cutting a polygon by a line and splitting it into zones along polylines.
//
// Both need an explicitly closed polygon (last point equal to the first):
// they walk only the edges from point i to point i + 1.
#pragma once

#include "kernel/PolygonIndex.h"
#include "kernel/PolygonTools.h"

// Kind of each piece of a cut line between two neighbouring cut points.
enum PieceKind : Integer { kPieceOutside = 0, kPieceAlongBoundary = 1, kPieceInside = 2 };

// Lines of CutPolygonByLine; any other kind is no line at all.
enum CutLineKind : Integer { kCutLineHorizontal = 1, kCutLineVertical = 2, kCutLineSlanted = 3 };

// Appends to cutPoints the crossings of the line with the polygon's edges,
// sorted along the line with coincident ones removed, and sets pieceKinds(i)
// for the piece from cut point i to i + 1. Kind 1: v = value; kind 2:
// u = value; kind 3: the segment of SlantedCutSegment (an angle of exactly 90
// is the vertical line u = value). cutPoints is handed in not dimensioned or
// as the one element 0; the first crossing makes it the one element 1. With
// fewer than two crossings the piece kinds are left as they were.
void CutPolygonByLine(const PointArray& polygon, Integer kind, Single value, Single angle,
                      PointArray& cutPoints, ZArray<Integer>& pieceKinds);
// The same for the indexed polygon, for one polygon cut by many lines.
void CutPolygonByLine(const PolygonIndex& polygon, Integer kind, Single value, Single angle,
                      PointArray& cutPoints, ZArray<Integer>& pieceKinds);

// Cuts the polygon into zones along the polylines, in order. Each zone comes
// out closed. With no polyline the single zone is the polygon itself.
void SplitPolygonByPolylines(const PointArray& polygon, const PolylineList& lines, PolylineList& zones,
                             Single tolerance);

// The segment from the lowest crossing of u = u0 with the polygon (v = 0
// when there is none) up to v = 1000, leaning by angle - 90 degrees from the
// vertical.
void SlantedCutSegment(const PointArray& polygon, Single u0, Single angle, TY_PointUV& start,
                       TY_PointUV& end);

// Sorts along the line: by v when the first two points share their u (within
// the tolerance), else by u.
void SortCutPoints(PointArray& points, Single tolerance);
void SortCutPointsDescending(PointArray& points, Single tolerance);

// Removes coincident neighbours and sets the kind of every piece.
void ClassifyCutPieces(const PointArray& polygon, PointArray& cutPoints, ZArray<Integer>& pieceKinds,
                       Single tolerance);
void ClassifyCutPieces(const PolygonIndex& polygon, PointArray& cutPoints, ZArray<Integer>& pieceKinds,
                       Single tolerance);

// The segment a-b runs along an edge of the polygon.
Boolean IsSegmentOnPolygonEdge(const PointArray& polygon, const TY_PointUV& a, const TY_PointUV& b,
                               Single tolerance);
// The same from the edges near a and b, for a tolerance up to
// PolygonIndex::kLargestTolerance.
Boolean IsSegmentOnPolygonEdge(const PolygonIndex& polygon, const TY_PointUV& a, const TY_PointUV& b,
                               Single tolerance);

// p equals r and q equals s, each coordinate within the tolerance inclusive.
Boolean ArePointPairsEqual(const TY_PointUV& p, const TY_PointUV& q, const TY_PointUV& r,
                           const TY_PointUV& s, Single tolerance);

// p lies on the vertical or horizontal segment a-b, at least the tolerance
// away from both ends.
Boolean IsPointInsideAxisSegment(const TY_PointUV& p, const TY_PointUV& a, const TY_PointUV& b,
                                 Single tolerance);

// The points of polyline i, plus its crossings with the earlier polylines
// (each read as the straight segment from its first to its last point).
void CollectLineCuts(const PolylineList& lines, int i, PointArray& points, Single tolerance);

// Some point of the array coincides with (u, v).
Boolean IsPointInList(Single u, Single v, const PointArray& points, Single tolerance);

// The position (from 1) of the first point whose coordinates both lie within
// the tolerance (inclusive) of p; 0 when none.
Integer FindPointIndex(std::span<const TY_PointUV> points, const TY_PointUV& p, Single tolerance);
