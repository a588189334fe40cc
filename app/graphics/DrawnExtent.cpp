/*
 * Decides whether a view can be drawn by holding the values it is laid out from against one limit
 * in metres. The checks build on one another: a single value, a list of values, the points or
 * values of an array, then the public test of each view. The blade and section views share the
 * outline test, while the coupling and the curves bring their own values. True means too large,
 * and one value beyond the limit is enough.
 */
#include "graphics/DrawnExtent.h"

#include "core/DisplayState.h"
#include "core/LengthUnits.h"
#include "core/ValueBounds.h"

#include <cmath>
#include <initializer_list>

namespace {

// A length or coordinate (m) beyond the largest drawn extent; one that is
// not a number is beyond it too.
bool BeyondDrawnExtent(double metres)
{
    // Written as a negated <= because a comparison with NaN is false: fabs(NaN) <= limit fails and
    // the negation reports it, where fabs(metres) > limit would let it pass.
    return !(std::fabs(metres) <= bounds::kLargestDrawnExtent);
}

bool AnyBeyondDrawnExtent(std::initializer_list<double> metres)
{
    for (const double m : metres)
        if (BeyondDrawnExtent(m))
            return true;
    return false;
}

bool AnyPointBeyondDrawnExtent(const ZArray<TY_PointUV>& points)
{
    // An array without dimensions has no bounds to walk and does not make a view too large.
    if (!points.IsDim())
        return false;
    for (Integer i = points.LBound(); i <= points.UBound(); ++i)
        if (AnyBeyondDrawnExtent({points(i).u, points(i).v}))
            return true;
    return false;
}

bool AnyValueBeyondDrawnExtent(const ZArray<Single>& values)
{
    if (!values.IsDim())
        return false;
    for (Integer i = values.LBound(); i <= values.UBound(); ++i)
        if (BeyondDrawnExtent(values(i)))
            return true;
    return false;
}

// What every view of the blade and its sections is laid out from: the
// breadth of the drawing extent, the stock axis and the outline.
bool OutlineBeyondDrawnExtent(const TY_Rudder& project)
{
    const TY_RudderData& rudder = project.RudderData;
    return AnyBeyondDrawnExtent({project.ShipData.GrBreadth, rudder.X})
           || AnyPointBeyondDrawnExtent(rudder.Blade.Contour.Nodes);
}

}  // namespace

QString ExtentTooLargeNote()
{
    // The number comes from the constant the tests use, so the note names the limit that was
    // applied.
    return QStringLiteral("Drawing not printed: the rudder reaches beyond %1 m.")
        .arg(bounds::kLargestDrawnExtent);
}

bool ExtentTooLarge(const TY_Rudder& project)
{
    const TY_RudderData& rudder = project.RudderData;
    return OutlineBeyondDrawnExtent(project)
           || AnyBeyondDrawnExtent({DrawingHeight(project.ShipData), rudder.ZMid(1), rudder.ZMid(2)});
}

bool SectionExtentTooLarge(const TY_Rudder& project, const TY_BladeSection* section)
{
    // The null test comes first, so that section is read only when there is one.
    return OutlineBeyondDrawnExtent(project)
           || (section && (AnyPointBeyondDrawnExtent(section->Nodes) || AnyValueBeyondDrawnExtent(section->WebPos)));
}

bool HornSectionExtentTooLarge(const TY_Rudder& project, const TY_HornSectionH& section)
{
    return OutlineBeyondDrawnExtent(project) || BeyondDrawnExtent(section.XOrigin)
           || AnyPointBeyondDrawnExtent(section.Nodes) || AnyValueBeyondDrawnExtent(section.WebPos);
}

bool HornSketchExtentTooLarge(const TY_Rudder& project, Single extent)
{
    const TY_HornData& horn = project.RudderData.Horn;
    return ExtentTooLarge(project)
           || AnyBeyondDrawnExtent({extent, horn.d, horn.e, horn.ZMidHornLow, horn.ZMidHornUp});
}

bool CouplingExtentTooLarge(const TY_RudderData& rudder, Single extent)
{
    const TY_Flange& flange = rudder.Coupling.Flange;
    return BeyondDrawnExtent(extent) || AnyPointBeyondDrawnExtent(flange.FlangeNodes)
           || AnyPointBeyondDrawnExtent(flange.Bolts.Nodexy);
}

bool CurvesExtentTooLarge(const CurveState& state, const TY_RudderData& rudder)
{
    const TY_BladeContour& contour = rudder.Blade.Contour;
    // The state's heights are in millimetres and the limit in metres: a ZUp of 12000 is compared
    // as 12.
    return AnyBeyondDrawnExtent({MillimetresToMetres(state.ZLow), MillimetresToMetres(state.ZUp), rudder.ZMid(1),
                                 rudder.ZMid(2), contour.XMin, contour.XMax});
}
