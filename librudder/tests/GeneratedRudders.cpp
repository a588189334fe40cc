#include "GeneratedRudders.h"

#include "core/CodeTables.h"
#include "kernel/BladePreparation.h"
#include "kernel/ProjectOpening.h"
#include "kernel/SectionShapes.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace {

template <class T>
void Append(ZArray<T>& array, const T& value)
{
    const int n = array.UBound();
    array.ReDimPreserve(n + 1);
    array(n + 1) = value;
}

void AddStiffener(TY_Blade& blade, Long orientation, Single position)
{
    TY_Stiffener stiffener;
    stiffener.Orientation = orientation;
    stiffener.Position = position;
    Append(blade.Stiffeners, stiffener);
}

// The points inserted into the contour before its node number `before`.
void InsertNodes(ZArray<TY_PointUV>& nodes, int before, std::initializer_list<TY_PointUV> points)
{
    ZArray<TY_PointUV> inserted;
    inserted.ReDim(1, nodes.UBound() + int(points.size()));
    int k = 1;
    for (int i = 1; i <= nodes.UBound(); ++i) {
        if (i == before)
            for (const TY_PointUV& point : points)
                inserted(k++) = point;
        inserted(k++) = nodes(i);
    }
    nodes = inserted;
}

// A vertical stiffener just after the stock axis: the plating between it
// and the blade's after edge is a strip narrower than two digits.
void StripBesideTheAxis(TY_Rudder& project)
{
    TY_RudderData& rudder = project.RudderData;
    AddStiffener(rudder.Blade, codes::kVerticalStiffener, rudder.X + 0.15f);
}

// Two vertical stiffeners on either side of the stock axis, a fifth of a
// metre apart: the axis runs down the middle of a strip of zones.
void AxisThroughAStrip(TY_Rudder& project)
{
    TY_RudderData& rudder = project.RudderData;
    AddStiffener(rudder.Blade, codes::kVerticalStiffener, rudder.X - 0.1f);
    AddStiffener(rudder.Blade, codes::kVerticalStiffener, rudder.X + 0.12f);
}

// Stiffeners a little inside the leading and the after edge, the bottom and
// the top, and one just before the stock axis.
void StripsAlongTheEdges(TY_Rudder& project)
{
    TY_RudderData& rudder = project.RudderData;
    TY_Blade& blade = rudder.Blade;
    BladeExtents(blade.Contour);
    const TY_BladeContour& c = blade.Contour;
    AddStiffener(blade, codes::kVerticalStiffener, c.XMin + 0.15f);
    AddStiffener(blade, codes::kVerticalStiffener, c.XMax - 0.15f);
    AddStiffener(blade, codes::kHorizontalStiffener, c.ZMin + 0.1f);
    AddStiffener(blade, codes::kHorizontalStiffener, c.ZMax - 0.1f);
    AddStiffener(blade, codes::kVerticalStiffener, rudder.X - 0.12f);
}

// Six nodes a tenth of a metre apart along the bottom edge from the first
// node, and three down the leading edge from the top.
void CrowdedNodes(TY_Rudder& project)
{
    ZArray<TY_PointUV>& nodes = project.RudderData.Blade.Contour.Nodes;
    const TY_PointUV first = nodes(1);
    const TY_PointUV top = nodes(nodes.UBound() - 1);
    InsertNodes(nodes, nodes.UBound(), {{top.u, top.v - 0.1f}, {top.u, top.v - 0.2f}, {top.u, top.v - 0.3f}});
    InsertNodes(nodes, 2,
                {{first.u + 0.1f, first.v}, {first.u + 0.2f, first.v}, {first.u + 0.3f, first.v},
                 {first.u + 0.4f, first.v}, {first.u + 0.5f, first.v}, {first.u + 0.6f, first.v}});
}

// Webs 0.06 m either side of the stock axis, and a horizontal stiffener
// half way between each two of the fixture's: a strip of narrow zones down
// the whole blade, the dash-dot axis through its middle.
void WebsBesideTheAxis(TY_Rudder& project)
{
    TY_RudderData& rudder = project.RudderData;
    TY_Blade& blade = rudder.Blade;
    std::vector<Single> levels;
    for (const TY_Stiffener& stiffener : blade.Stiffeners)
        if (stiffener.Orientation == codes::kHorizontalStiffener)
            levels.push_back(stiffener.Position);
    for (size_t k = 1; k < levels.size(); ++k)
        AddStiffener(blade, codes::kHorizontalStiffener, (levels[k - 1] + levels[k]) / 2);
    AddStiffener(blade, codes::kVerticalStiffener, rudder.X - 0.06f);
    AddStiffener(blade, codes::kVerticalStiffener, rudder.X + 0.06f);
}

// The nodes of a rounded corner: `count` nodes `spacing` m apart along a
// quarter circle about the centre, from the angle `from` (radians) a
// quarter turn on, anticlockwise.
std::vector<TY_PointUV> RoundedCorner(const TY_PointUV& centre, double from, int count, double spacing)
{
    const double radius = (count - 1) * spacing / (std::numbers::pi / 2);
    std::vector<TY_PointUV> nodes;
    for (int k = 0; k < count; ++k) {
        const double angle = from + (std::numbers::pi / 2) * k / (count - 1);
        nodes.push_back({Single(centre.u + radius * std::cos(angle)), Single(centre.v + radius * std::sin(angle))});
    }
    return nodes;
}

// The container's blade drawn with its four corners rounded, each by 12 to
// 16 nodes 2 to 5 cm apart, and a node in the middle of each side: 62
// contour nodes.
void RoundedCorners(TY_Rudder& project)
{
    TY_Blade& blade = project.RudderData.Blade;
    BladeExtents(blade.Contour);
    const TY_BladeContour& c = blade.Contour;
    struct Corner {
        double u;
        double v;
        double from;  // quarter turns
        int count;
        double spacing;
    };
    const Corner corners[] = {{c.XMax, c.ZMin, 3, 16, 0.02}, {c.XMax, c.ZMax, 0, 12, 0.05},
                              {c.XMin, c.ZMax, 1, 15, 0.03}, {c.XMin, c.ZMin, 2, 15, 0.04}};
    std::vector<TY_PointUV> outline;
    for (const Corner& corner : corners) {
        // The corner's centre a radius in from either side.
        const double radius = (corner.count - 1) * corner.spacing / (std::numbers::pi / 2);
        const TY_PointUV centre{Single(corner.u - radius * std::cos(corner.from * std::numbers::pi / 2)
                                       - radius * std::cos((corner.from + 1) * std::numbers::pi / 2)),
                                Single(corner.v - radius * std::sin(corner.from * std::numbers::pi / 2)
                                       - radius * std::sin((corner.from + 1) * std::numbers::pi / 2))};
        const std::vector<TY_PointUV> arc =
            RoundedCorner(centre, corner.from * std::numbers::pi / 2, corner.count, corner.spacing);
        if (!outline.empty()) {
            const TY_PointUV& last = outline.back();
            outline.push_back({(last.u + arc.front().u) / 2, (last.v + arc.front().v) / 2});
        }
        outline.insert(outline.end(), arc.begin(), arc.end());
    }
    outline.push_back({(outline.back().u + outline.front().u) / 2, (outline.back().v + outline.front().v) / 2});
    outline.push_back(outline.front());
    blade.Contour.Nodes.ReDim(1, int(outline.size()));
    for (size_t k = 0; k < outline.size(); ++k)
        blade.Contour.Nodes(int(k) + 1) = outline[k];
}

void ScalePoints(ZArray<TY_PointUV>& points, Single factor)
{
    for (TY_PointUV& point : points)
        point = {point.u * factor, point.v * factor};
}

void ScaleValues(ZArray<Single>& values, Single factor)
{
    for (Single& value : values)
        value *= factor;
}

// A section's outline and webs `factor` times larger: its arcs' curvature
// the inverse.
template <class Section>
void ScaleSection(Section& section, Single factor)
{
    ScalePoints(section.Nodes, factor);
    ScaleValues(section.ArcCoef, 1 / factor);
    ScaleValues(section.WebPos, factor);
    ScaleValues(section.WebFaceY1, factor);
    ScaleValues(section.WebFaceY2, factor);
}

}  // namespace

void ScaleBlade(TY_Rudder& project, Single factor)
{
    TY_RudderData& rudder = project.RudderData;
    ScalePoints(rudder.Blade.Contour.Nodes, factor);
    for (TY_Stiffener& stiffener : rudder.Blade.Stiffeners)
        stiffener.Position *= factor;
    for (TY_BladeSection& section : rudder.Blade.Sections) {
        section.z *= factor;
        ScaleSection(section, factor);
        ScaleValues(section.WebHole, factor);
    }
    rudder.X *= factor;
    rudder.ZCCMid *= factor;
    for (int k = 1; k <= 2; ++k) {
        rudder.ZMid(k) *= factor;
        rudder.HBear(k) *= factor;
        rudder.DiBear(k) *= factor;
    }
    TY_HornData& horn = rudder.Horn;
    horn.ZMidHornLow *= factor;
    horn.ZMidHornUp *= factor;
    horn.d *= factor;
    horn.e *= factor;
    for (TY_HornSectionH& section : horn.HornSectH) {
        section.ZLoc *= factor;
        section.XOrigin *= factor;
        ScaleSection(section, factor);
    }
    for (TY_HornSectionV& section : horn.HornSectV) {
        section.ZLoc *= factor;
        ScalePoints(section.Webs, factor);
        ScalePoints(section.Nodes, factor);
    }
    if (factor > 1) {
        project.ShipData.GrBreadth *= factor;
        project.ShipData.GrHeight *= factor;
    }
}

namespace {

void SmallBlade(TY_Rudder& project)
{
    ScaleBlade(project, 0.4f);
}

void LargeBlade(TY_Rudder& project)
{
    ScaleBlade(project, 2.5f);
}

// A plain blade of 60 m², the container's made larger, whose after bottom
// corner holds four nodes 0.1 to 0.3 m apart.
void LargeBladeWithACrowdedCorner(TY_Rudder& project)
{
    TY_Blade& blade = project.RudderData.Blade;
    BladeExtents(blade.Contour);
    const Single factor = Single(std::sqrt(60 / (double(blade.Contour.XMax - blade.Contour.XMin)
                                                 * double(blade.Contour.ZMax - blade.Contour.ZMin))));
    ScaleBlade(project, factor);
    ZArray<TY_PointUV>& nodes = blade.Contour.Nodes;
    const TY_PointUV first = nodes(1);
    InsertNodes(nodes, 2,
                {{first.u - 0.1f, first.v + 0.2f}, {first.u - 0.3f, first.v + 0.4f}, {first.u - 0.4f, first.v + 0.6f}});
}

// Six more nodes 2 to 4 cm apart about the nose of every blade section.
void DenseSectionNoses(TY_Rudder& project)
{
    for (TY_BladeSection& section : project.RudderData.Blade.Sections) {
        ZArray<TY_PointUV>& nodes = section.Nodes;
        const TY_PointUV nose = nodes(1);
        const TY_PointUV next = nodes(2);
        std::vector<TY_PointUV> points;
        double along = 0;
        for (const double step : {0.02, 0.03, 0.04, 0.02, 0.03, 0.04}) {
            along += step;
            const double t = along / std::max(std::hypot(double(next.u - nose.u), double(next.v - nose.v)), 0.21);
            points.push_back({Single(nose.u + t * (next.u - nose.u)), Single(nose.v + t * (next.v - nose.v))});
        }
        ZArray<TY_PointUV> inserted;
        inserted.ReDim(1, nodes.UBound() + int(points.size()));
        int k = 1;
        inserted(k++) = nose;
        for (const TY_PointUV& point : points)
            inserted(k++) = point;
        for (int i = 2; i <= nodes.UBound(); ++i)
            inserted(k++) = nodes(i);
        nodes = inserted;
        const auto grow = [&](auto& list) {
            const int n = list.UBound();
            if (n == 0)
                return;
            const auto value = list(1);
            list.ReDimPreserve(n + int(points.size()));
            for (int i = n + int(points.size()); i > int(points.size()); --i)
                list(i) = list(i - int(points.size()));
            for (int i = 1; i <= int(points.size()); ++i)
                list(i) = value;
        };
        grow(section.Thick);
        grow(section.Sym);
    }
}

}  // namespace

const std::vector<GeneratedRudder>& GeneratedRudders()
{
    static const std::vector<GeneratedRudder> rudders = {
        {"strip_beside_the_axis", "semispade_bulk_180m", StripBesideTheAxis},
        {"axis_through_a_strip", "semispade_bulk_180m", AxisThroughAStrip},
        {"strips_along_the_edges", "spade_container_200m", StripsAlongTheEdges},
        {"crowded_nodes", "semispade_cargo_120m", CrowdedNodes},
        {"small_blade", "yacht_spade_42m", SmallBlade},
        {"large_blade", "semispade_bulk_ice_225m", LargeBlade},
        {"webs_beside_the_axis", "spade_container_200m", WebsBesideTheAxis},
        {"rounded_corners", "spade_container_200m", RoundedCorners},
        {"crowded_corner_of_60_m2", "spade_container_200m", LargeBladeWithACrowdedCorner},
        {"dense_section_noses", "semispade_cargo_120m", DenseSectionNoses},
    };
    return rudders;
}

bool ReadFixture(const std::string& fixture, TY_Rudder& project)
{
    const QString path = QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(QString::fromStdString(fixture) + ".rud");
    return OpenRudderFile(path, project) > 0;
}

void RebuildDerived(TY_Rudder& project)
{
    TY_RudderData& data = project.RudderData;
    PrepareBladeForUse(data);
    UpdateContourFields(data, kFalse);
    DeriveSectionShapes(data);
}

bool MakeGeneratedRudder(const GeneratedRudder& rudder, TY_Rudder& project)
{
    if (!ReadFixture(rudder.fixture, project))
        return false;
    rudder.change(project);
    RebuildDerived(project);
    return true;
}
