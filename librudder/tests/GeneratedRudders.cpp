#include "GeneratedRudders.h"

#include "core/CodeTables.h"
#include "kernel/BladePreparation.h"
#include "kernel/ProjectOpening.h"
#include "kernel/SectionShapes.h"

#include <QDir>
#include <QString>

#include <initializer_list>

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

// Everything the blade and section views draw made `factor` times larger:
// the contour, the stiffeners, the stock axis, the bearings, the coupling's
// level, the sections and the horn; the drawing's extent grows with a
// larger blade, and stays with a smaller one.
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

void SmallBlade(TY_Rudder& project)
{
    ScaleBlade(project, 0.4f);
}

void LargeBlade(TY_Rudder& project)
{
    ScaleBlade(project, 2.5f);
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
    };
    return rudders;
}

bool MakeGeneratedRudder(const GeneratedRudder& rudder, TY_Rudder& project)
{
    const QString path =
        QDir(QStringLiteral(ZODOZE_TEST_DATA_DIR)).filePath(QString::fromStdString(rudder.fixture) + ".rud");
    if (OpenRudderFile(path, project) <= 0)
        return false;
    rudder.change(project);
    TY_RudderData& data = project.RudderData;
    PrepareBladeForUse(data);
    UpdateContourFields(data, kFalse);
    DeriveSectionShapes(data);
    return true;
}
