// The zones of a polygon while SplitPolygonByPolylines cuts it: a list in
// which each split puts the two parts of a zone in its place, the part cut
// off first, and where the first zone holding a point is found among the few
// that lie near it. Scanning the list for every chord, and inserting into
// the middle of it, made the split grow with the square of the zones.
//
// The zones are kept where they lie in a grid of cells over the polygon's
// box; the list's order is kept as a number per zone that grows along the
// list.
#pragma once

#include "kernel/PolygonTools.h"

#include <cstdint>
#include <vector>

class ZoneList {
public:
    using Ring = std::vector<TY_PointUV>;

    // One zone, the whole polygon: its points without the closing copy. The
    // cells are made for about `zones` zones.
    ZoneList(Ring whole, size_t zones);

    // The first zone in the list that holds the point (IsInsidePolygon); -1
    // when none does.
    int Holding(const TY_PointUV& point) const;
    const Ring& Points(int zone) const { return zones_[size_t(zone)].points; }

    // Puts the two parts in the zone's place, first before rest, and drops
    // either when it has fewer than three points.
    void Split(int zone, Ring first, Ring rest);
    // Drops the zone when it has fewer than three points.
    void DropIfDegenerate(int zone);

    // The points of every zone, in list order.
    std::vector<Ring> InOrder() const;

private:
    struct CellRange {
        int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
        double Count() const { return double(lastColumn - firstColumn + 1) * double(lastRow - firstRow + 1); }
    };
    struct Zone {
        Ring points;
        PolygonBand band;
        PolygonBox box;
        uint64_t place = 0;  // grows along the list
        int previous = -1;
        int next = -1;
        bool kept = true;
        CellRange registered;   // the cells it is in, when hasCells
        bool hasCells = false;
        bool everywhere = false;  // a box that is not a finite number: asked about every point
    };

    void Take(int zone, Ring points);
    CellRange CellsOf(const PolygonBox& box) const;
    int CellColumn(Single u) const;
    int CellRow(Single v) const;
    void Register(int zone);
    // A new zone with the points, linked into the list before or after the
    // zone given.
    void Insert(Ring points, int beside, bool before);
    void Unlink(int zone);
    void Renumber();

    std::vector<Zone> zones_;
    int head_ = -1;
    Single uLow_ = 0, vLow_ = 0;
    double cellWidth_ = 1, cellHeight_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<int>> cells_;  // the zones whose box reaches each cell, row by row
    std::vector<int> everywhere_;
};
