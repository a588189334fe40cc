/*
 * Keeps the pieces of a polygon while it is being cut, so that the first piece holding a point is
 * found without scanning them all. Zones sit in an array whose indices stay fixed; links and
 * growing place numbers give their order. Split stores the two parts through Take and Insert, and
 * Register enters each zone in the grid cells its box touches. Holding asks only the zones of the
 * point's cell and those in everywhere_, and picks the smallest place. A zone taken out stays in
 * the array and the cells, marked as not kept.
 */
#include "kernel/ZoneList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

namespace {

// How far beyond its points' box a zone may hold a point: IsInsidePolygon
// takes a point within a millionth of a metre of an edge.
constexpr Single kZoneReach = 0.001f;
// No more cells than this along a side, whatever the number of zones.
constexpr int kMostCellsPerSide = 512;

bool IsFinite(const PolygonBox& box)
{
    return std::isfinite(box.low.u) && std::isfinite(box.low.v) && std::isfinite(box.high.u)
           && std::isfinite(box.high.v);
}

bool Holds(const PolygonBox& box, const TY_PointUV& p)
{
    // A box that is not finite cannot rule a point out, so the exact polygon test decides.
    return !IsFinite(box) || (p.u >= box.low.u && p.u <= box.high.u && p.v >= box.low.v && p.v <= box.high.v);
}

}  // namespace

ZoneList::ZoneList(Ring whole, size_t zones)
{
    const PolygonBox box = PolygonBounds(whole, kZoneReach);
    // Without a finite box of some width and height, the grid stays the single cell of the field
    // defaults, and a lookup goes through every zone there.
    if (IsFinite(box) && box.high.u > box.low.u && box.high.v > box.low.v) {
        // About one cell per zone: 10 zones give a side of 4 and 16 cells. The clamp turns 0 zones
        // into one cell.
        const int side = std::clamp(int(std::ceil(std::sqrt(double(zones)))), 1, kMostCellsPerSide);
        columns_ = side;
        rows_ = side;
        uLow_ = box.low.u;
        vLow_ = box.low.v;
        cellWidth_ = (double(box.high.u) - box.low.u) / columns_;
        cellHeight_ = (double(box.high.v) - box.low.v) / rows_;
    }
    cells_.resize(size_t(columns_) * size_t(rows_));
    zones_.push_back(Zone{});
    // The middle of the 64-bit range leaves equal room for zones put before and after this one.
    zones_[0].place = uint64_t(1) << 63;
    head_ = 0;
    Take(0, std::move(whole));
}

int ZoneList::Holding(const TY_PointUV& point) const
{
    int best = -1;
    const auto consider = [&](int zone) {
        const Zone& z = zones_[size_t(zone)];
        // The cheap tests come first and the walk around the polygon last. A zone at or behind the
        // best one's place cannot win, which also skips a zone met a second time.
        if (!z.kept || (best >= 0 && z.place >= zones_[size_t(best)].place) || !Holds(z.box, point)
            || !MayBeInsideBand(z.band, point.v) || IsInsidePolygon(z.points, point.u, point.v) == 0)
            return;
        best = zone;
    };
    // Such a point has no meaningful cell, so every zone is asked.
    if (!std::isfinite(point.u) || !std::isfinite(point.v)) {
        for (size_t zone = 0; zone < zones_.size(); ++zone)
            consider(int(zone));
        return best;
    }
    for (int zone : everywhere_)
        consider(zone);
    for (int zone : cells_[size_t(CellRow(point.v)) * size_t(columns_) + size_t(CellColumn(point.u))])
        consider(zone);
    return best;
}

void ZoneList::Split(int zone, Ring first, Ring rest)
{
    const bool keepFirst = first.size() >= 3;
    const bool keepRest = rest.size() >= 3;
    if (!keepFirst && !keepRest) {
        Unlink(zone);
    } else if (!keepRest) {
        Take(zone, std::move(first));
    } else if (!keepFirst) {
        Take(zone, std::move(rest));
    } else if (CellsOf(PolygonBounds(first, kZoneReach)).Count() >= CellsOf(PolygonBounds(rest, kZoneReach)).Count()) {
        // The zone keeps the part that reaches over more cells, where it is
        // registered already; the other part registers its few cells.
        Take(zone, std::move(first));
        // The first part has kept the zone's place, so the rest is linked right after it.
        Insert(std::move(rest), zone, false);
    } else {
        Take(zone, std::move(rest));
        // Here the rest has kept the place, so the first part must go in front of it to stay first
        // in the list.
        Insert(std::move(first), zone, true);
    }
}

void ZoneList::DropIfDegenerate(int zone)
{
    if (zones_[size_t(zone)].points.size() < 3)
        Unlink(zone);
}

std::vector<ZoneList::Ring> ZoneList::InOrder() const
{
    std::vector<Ring> rings;
    // Follows the links, since the array holds the zones in the order they were made.
    for (int zone = head_; zone >= 0; zone = zones_[size_t(zone)].next)
        rings.push_back(zones_[size_t(zone)].points);
    return rings;
}

void ZoneList::Take(int zone, Ring points)
{
    Zone& z = zones_[size_t(zone)];
    z.points = std::move(points);
    // Band and box must be renewed with the points: Holding rejects points by them, and Register
    // reads the box. Place and links are left alone, so the zone stays where it was in the list.
    z.band = PolygonVBand(z.points);
    z.box = PolygonBounds(z.points, kZoneReach);
    Register(zone);
}

int ZoneList::CellColumn(Single u) const
{
    const double place = (double(u) - uLow_) / cellWidth_;
    // Limited before the conversion, so a far coordinate cannot overflow the int. With 4 columns,
    // a place of 2.6 gives column 2, 18 gives 3 and -1 gives 0.
    return place > 0 ? int(std::min(place, double(columns_ - 1))) : 0;
}

int ZoneList::CellRow(Single v) const
{
    const double place = (double(v) - vLow_) / cellHeight_;
    return place > 0 ? int(std::min(place, double(rows_ - 1))) : 0;
}

ZoneList::CellRange ZoneList::CellsOf(const PolygonBox& box) const
{
    if (!IsFinite(box))
        return {0, columns_ - 1, 0, rows_ - 1};
    // Columns and rows never decrease as the coordinate grows, so a point inside the box falls
    // into one of these cells. Holding relies on that.
    return {CellColumn(box.low.u), CellColumn(box.high.u), CellRow(box.low.v), CellRow(box.high.v)};
}

// Into the cells of its box it is not in yet: a zone keeps the cells it was
// registered in, and a part of it reaches beyond them only by the rounding
// of a cut point.
void ZoneList::Register(int zone)
{
    Zone& z = zones_[size_t(zone)];
    if (!IsFinite(z.box)) {
        // The flag keeps a zone from being listed twice when a later part of it has no finite box
        // either.
        if (!z.everywhere)
            everywhere_.push_back(zone);
        z.everywhere = true;
        return;
    }
    const CellRange cells = CellsOf(z.box);
    const CellRange& had = z.registered;
    for (int row = cells.firstRow; row <= cells.lastRow; ++row)
        for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) {
            const bool registered = z.hasCells && row >= had.firstRow && row <= had.lastRow
                                    && column >= had.firstColumn && column <= had.lastColumn;
            if (!registered)
                cells_[size_t(row) * size_t(columns_) + size_t(column)].push_back(zone);
        }
    if (!z.hasCells) {
        z.registered = cells;
        z.hasCells = true;
    } else {
        z.registered = {std::min(had.firstColumn, cells.firstColumn), std::max(had.lastColumn, cells.lastColumn),
                        std::min(had.firstRow, cells.firstRow), std::max(had.lastRow, cells.lastRow)};
    }
}

void ZoneList::Insert(Ring points, int beside, bool before)
{
    const auto placeOf = [this](int zone, uint64_t none) { return zone >= 0 ? zones_[size_t(zone)].place : none; };
    // Called again after Renumber, which changes both numbers. At an end of the list, 0 or the
    // largest number stands in for the missing neighbour.
    const auto bounds = [&] {
        const Zone& b = zones_[size_t(beside)];
        return before ? std::pair(placeOf(b.previous, 0), b.place)
                      : std::pair(b.place, placeOf(b.next, std::numeric_limits<uint64_t>::max()));
    };
    auto [low, high] = bounds();
    // A place strictly between the two needs a gap of at least 2: 10 and 12 leave 11, while 10 and
    // 11 leave nothing.
    if (high - low < 2) {
        Renumber();
        std::tie(low, high) = bounds();
    }
    const int zone = int(zones_.size());
    // This can move the whole array, so references to zones are taken only afterwards.
    zones_.push_back(Zone{});
    Zone& z = zones_.back();
    // Adding half the gap avoids the sum low + high, which can exceed 64 bits.
    z.place = low + (high - low) / 2;
    Zone& b = zones_[size_t(beside)];
    z.previous = before ? b.previous : beside;
    z.next = before ? beside : b.next;
    // The zone given is one of the two neighbours, so its own link is set here too, after its old
    // link has been copied.
    if (z.previous >= 0)
        zones_[size_t(z.previous)].next = zone;
    else
        head_ = zone;
    if (z.next >= 0)
        zones_[size_t(z.next)].previous = zone;
    Take(zone, std::move(points));
}

void ZoneList::Unlink(int zone)
{
    Zone& z = zones_[size_t(zone)];
    // Its number stays in the cells; this flag is what makes Holding pass over it.
    z.kept = false;
    if (z.previous >= 0)
        zones_[size_t(z.previous)].next = z.next;
    else
        head_ = z.next;
    if (z.next >= 0)
        zones_[size_t(z.next)].previous = z.previous;
}

// Spreads the places evenly again when two neighbours have no room left
// between them.
void ZoneList::Renumber()
{
    size_t count = 0;
    for (int zone = head_; zone >= 0; zone = zones_[size_t(zone)].next)
        ++count;
    // Dividing by one more than the count leaves room at both ends: three zones land at about a
    // quarter, a half and three quarters of the range.
    const uint64_t spacing = std::numeric_limits<uint64_t>::max() / (count + 1);
    uint64_t place = 0;
    for (int zone = head_; zone >= 0; zone = zones_[size_t(zone)].next)
        zones_[size_t(zone)].place = place += spacing;
}
