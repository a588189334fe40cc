#include "CouplingEdits.h"

#include "core/DisplayState.h"
#include "core/GridPaging.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"
#include "kernel/ConeKey.h"
#include "kernel/ListElements.h"
#include "kernel/PolygonTools.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const QString kConeLabel = QStringLiteral("Cone data changes");
const QString kFlangeLabel = QStringLiteral("Flange data changes");
const QString kNodesLabel = QStringLiteral("Nodes flange data changes");
const QString kBoltsLabel = QStringLiteral("Bolts data changes");

// Bolt positions are kept to the millimetre: a polar bolt's coordinate
// below it is 0.
constexpr Single kBoltTolerance = 0.001f;
// Bolts this close to one circle about the axis lie on it.
constexpr Single kOnCircleTolerance = 0.001f;

TY_Cone& Cone()
{
    return Project.RudderData.Coupling.Cone;
}

TY_Flange& Flange()
{
    return Project.RudderData.Coupling.Flange;
}

TY_Bolts& Bolts()
{
    return Flange().Bolts;
}

Single& ConeField(TY_Cone& cone, ConeDimension which)
{
    switch (which) {
    case kConeDu: return cone.DStoCou;
    case kConeTn: return cone.Tn;
    case kConeTs: return cone.Ts;
    case kConeD0: return cone.D0;
    case kConeDg: return cone.Dg;
    case kConeDn: return cone.Dn;
    case kConeDE: return cone.DE;
    case kConeMF: return cone.MF;
    case kConeMT: return cone.MT;
    case kConeTi: return cone.ti;
    case kConeLc: return cone.lc;
    case kConeDimensions: break;
    }
    return cone.DStoCou;
}

const char* ConeFieldName(ConeDimension which)
{
    switch (which) {
    case kConeDu: return "du";
    case kConeTn: return "tn";
    case kConeTs: return "ts";
    case kConeD0: return "d0";
    case kConeDg: return "dG";
    case kConeDn: return "dn";
    case kConeDE: return "dE";
    case kConeMF: return "bending moment";
    case kConeMT: return "torsional moment";
    case kConeTi: return "ti";
    case kConeLc: return "lc";
    case kConeDimensions: break;
    }
    return "";
}

bool IsMoment(ConeDimension which)
{
    return which == kConeMF || which == kConeMT;
}

// A material number the project's table can name (0 for none); else the
// user is told and the result is false.
bool MaterialExists(Long material, const char* what)
{
    if (material >= 0 && material <= Project.ShipData.Materials.Count())
        return true;
    WarningBox(QStringLiteral("The %1 material %2 does not exist.").arg(QLatin1String(what)).arg(material));
    return false;
}

// A value the box checks itself is checked again, so that no way in stores
// what a data file would refuse.
QString LengthProblem(const QString& what, Single value, const ValueRange& range)
{
    if (!std::isfinite(value))
        return QStringLiteral("The %1 must be a number.").arg(what);
    if (!range.Contains(value))
        return QStringLiteral("The %1 must lie within %2.").arg(what, range.Text());
    return QString();
}

bool Refused(const QString& problem)
{
    if (problem.isEmpty())
        return false;
    WarningBox(problem);
    return true;
}

void TakeBolt(TY_Bolts& bolts, Integer number, const BoltEntry& entry)
{
    bolts.PolarCoordinates(number) = entry.polar ? kTrue : kFalse;
    if (entry.polar) {
        bolts.NodeRT(number) = entry.point;
        bolts.Nodexy(number) = BoltXY(entry.point);
    } else {
        bolts.Nodexy(number) = entry.point;
        bolts.NodeRT(number) = BoltRT(entry.point);
    }
}

bool HoldsBolt(const TY_Bolts& bolts, Integer number)
{
    return bolts.Nodexy.InBounds(number) && bolts.NodeRT.InBounds(number) && bolts.PolarCoordinates.InBounds(number);
}

// The copy of the flange with the shown node stored, or nothing when it has
// a problem (the user has been told).
std::optional<TY_Flange> FlangeWithShownNode(const std::optional<TY_PointUV>& shown)
{
    TY_Flange flange = Flange();
    const Integer current = flange.CurFlangeNode;
    if (shown && flange.FlangeNodes.InBounds(current)) {
        const QString what = QStringLiteral("coordinates of flange node %1").arg(current);
        if (Refused(LengthProblem(what, shown->u, bounds::kLevel)) ||
            Refused(LengthProblem(what, shown->v, bounds::kLevel)))
            return std::nullopt;
        flange.FlangeNodes(current) = *shown;
    }
    return flange;
}

std::optional<TY_Flange> FlangeWithShownBolt(const std::optional<BoltEntry>& shown)
{
    TY_Flange flange = Flange();
    const Integer current = flange.Bolts.CurBolt;
    if (shown && HoldsBolt(flange.Bolts, current)) {
        if (Refused(BoltEntryProblem(current, *shown)))
            return std::nullopt;
        TakeBolt(flange.Bolts, current, *shown);
    }
    return flange;
}

void StoreFlange(const TY_Flange& flange, const QString& label)
{
    DataChanged(label);
    Flange() = flange;
}

}  // namespace

// ---- Cone coupling

Single ConeDimensionOf(const TY_Cone& cone, ConeDimension which)
{
    TY_Cone copy = cone;
    return ConeField(copy, which);
}

QString ConeDimensionProblem(ConeDimension which, Single value)
{
    const QString name = QLatin1String(ConeFieldName(which));
    if (!std::isfinite(value))
        return QStringLiteral("The %1 of the cone coupling must be a number.").arg(name);
    if (value < 0)
        return QStringLiteral("The %1 of the cone coupling must be 0 or more.").arg(name);
    if (!IsMoment(which) && !bounds::kMillimetres.Contains(value))
        return QStringLiteral("The %1 of the cone coupling must lie within %2.").arg(name, bounds::kMillimetres.Text());
    return QString();
}

bool StoreConeDimension(ConeDimension which, Single value)
{
    if (which < 0 || which >= kConeDimensions || Refused(ConeDimensionProblem(which, value)))
        return false;
    DataChanged(kConeLabel);
    ConeField(Cone(), which) = value;
    return true;
}

bool StoreConeType(bool hydraulic)
{
    DataChanged(kConeLabel);
    Cone().WithLockKey = hydraulic ? kTrue : kFalse;
    AffectConeKeyRecord(Cone());
    return true;
}

bool StoreConeMaterial(Long material)
{
    if (!MaterialExists(material, "cone"))
        return false;
    DataChanged(kConeLabel);
    Cone().iMAt = material;
    return true;
}

bool StoreKeyMaterial(Long material)
{
    if (!MaterialExists(material, "key"))
        return false;
    DataChanged(kConeLabel);
    Cone().iKeyMat = material;
    return true;
}

// ---- Flange

bool StoreFlangeMaterial(Long material)
{
    if (material == Flange().iMat || !MaterialExists(material, "flange"))
        return false;
    DataChanged(kFlangeLabel);
    Flange().iMat = material;
    return true;
}

bool StoreBoltMaterial(Long material)
{
    if (material == Bolts().iMat || !MaterialExists(material, "bolt"))
        return false;
    DataChanged(kFlangeLabel);
    Bolts().iMat = material;
    return true;
}

bool StoreFlangeGeometry(bool circular)
{
    DataChanged(kFlangeLabel);
    Flange().IsCircular = circular ? kTrue : kFalse;
    if (circular)
        Flange().FlangeNodes.Erase();
    return true;
}

bool StoreFlangeLockKey(bool withLockKey)
{
    DataChanged(kFlangeLabel);
    Flange().WithLockKey = withLockKey ? kTrue : kFalse;
    return true;
}

bool StoreFlangeWelded(bool welded)
{
    DataChanged(kFlangeLabel);
    Flange().Welded = welded ? kTrue : kFalse;
    return true;
}

bool StoreFlangeDiameter(Single diameter)
{
    if (Refused(LengthProblem(QStringLiteral("flange diameter"), diameter, bounds::kMetres)))
        return false;
    DataChanged(kFlangeLabel);
    Flange().FlangeDia = diameter;
    return true;
}

// ---- Flange contour nodes

bool StoreFlangeNode(Integer number, const TY_PointUV& node)
{
    if (!Flange().FlangeNodes.InBounds(number))
        return false;
    const QString what = QStringLiteral("coordinates of flange node %1").arg(number);
    if (Refused(LengthProblem(what, node.u, bounds::kLevel)) || Refused(LengthProblem(what, node.v, bounds::kLevel)))
        return false;
    DataChanged(kFlangeLabel);
    Flange().FlangeNodes(number) = node;
    return true;
}

bool InsertFlangeNode(const std::optional<TY_PointUV>& shown)
{
    if (Flange().IsCircular)
        return false;
    std::optional<TY_Flange> flange = FlangeWithShownNode(shown);
    if (!flange)
        return false;
    flange->CurFlangeNode = Integer(ElementToCopy(flange->CurFlangeNode, flange->FlangeNodes.UBound()));
    if (!AddFlangeNode(*flange))
        return false;
    StoreFlange(*flange, kNodesLabel);
    return true;
}

bool DeleteCurrentFlangeNode(const std::optional<TY_PointUV>& shown)
{
    if (Flange().IsCircular || !Flange().FlangeNodes.InBounds(Flange().CurFlangeNode))
        return false;
    std::optional<TY_Flange> flange = FlangeWithShownNode(shown);
    if (!flange || !DeleteFlangeNode(*flange))
        return false;
    StoreFlange(*flange, kNodesLabel);
    return true;
}

void SetCurrentFlangeNode(Integer node)
{
    Flange().CurFlangeNode = node;
}

// ---- Bolts

TY_PointUV BoltXY(const TY_PointUV& rt)
{
    return PolarToCartesian(rt.u, rt.v, kBoltTolerance);
}

TY_PointUV BoltRT(const TY_PointUV& xy)
{
    return CartesianToPolar(xy.u, xy.v);
}

BoltEntry BoltEntryOf(const TY_Bolts& bolts, Integer number)
{
    const bool polar = bolts.PolarCoordinates.InBounds(number) && bolts.PolarCoordinates(number) != 0;
    if (polar)
        return {true, bolts.NodeRT.InBounds(number) ? bolts.NodeRT(number) : TY_PointUV{}};
    return {false, bolts.Nodexy.InBounds(number) ? bolts.Nodexy(number) : TY_PointUV{}};
}

BoltRow BoltRowOf(const TY_Bolts& bolts, Integer number)
{
    const BoltEntry entry = BoltEntryOf(bolts, number);
    if (entry.polar)
        return {true, BoltXY(entry.point), entry.point};
    return {false, entry.point, BoltRT(entry.point)};
}

QString BoltEntryProblem(Integer number, const BoltEntry& entry)
{
    if (entry.polar) {
        if (!std::isfinite(entry.point.u) || !std::isfinite(entry.point.v))
            return QStringLiteral("The radius and angle of bolt %1 must be numbers.").arg(number);
        if (!bounds::kMetres.Contains(entry.point.u))
            return QStringLiteral("The radius of bolt %1 must lie within %2.").arg(number).arg(bounds::kMetres.Text());
        return QString();
    }
    const QString what = QStringLiteral("coordinates of bolt %1").arg(number);
    QString problem = LengthProblem(what, entry.point.u, bounds::kLevel);
    return problem.isEmpty() ? LengthProblem(what, entry.point.v, bounds::kLevel) : problem;
}

bool StoreBolt(Integer number, const BoltEntry& entry)
{
    TY_Bolts bolts = Bolts();
    if (!HoldsBolt(bolts, number) || Refused(BoltEntryProblem(number, entry)))
        return false;
    const BoltEntry before = BoltEntryOf(bolts, number);
    if (before.polar == entry.polar && before.point == entry.point)
        return false;
    TakeBolt(bolts, number, entry);
    bolts.BoltsByCount = kFalse;
    DataChanged(kFlangeLabel);
    Bolts() = bolts;
    return true;
}

bool StoreBoltForm(Integer number, bool polar)
{
    TY_Bolts bolts = Bolts();
    if (!HoldsBolt(bolts, number) || BoltEntryOf(bolts, number).polar == polar)
        return false;
    const BoltRow row = BoltRowOf(bolts, number);
    TakeBolt(bolts, number, {polar, polar ? row.rt : row.xy});
    DataChanged(kFlangeLabel);
    Bolts() = bolts;
    return true;
}

bool StoreBoltDiameter(Single diameter)
{
    if (Refused(LengthProblem(QStringLiteral("bolt diameter"), diameter, bounds::kMillimetres)))
        return false;
    DataChanged(kFlangeLabel);
    Bolts().DiaB = diameter;
    return true;
}

bool InsertBolt(const std::optional<BoltEntry>& shown)
{
    std::optional<TY_Flange> flange = FlangeWithShownBolt(shown);
    if (!flange)
        return false;
    TY_Bolts& bolts = flange->Bolts;
    bolts.CurBolt = Integer(ElementToCopy(bolts.CurBolt, bolts.Nodexy.UBound()));
    if (!AddBolt(*flange))
        return false;
    bolts.BoltsByCount = kFalse;
    StoreFlange(*flange, kBoltsLabel);
    return true;
}

bool DeleteCurrentBolt(const std::optional<BoltEntry>& shown)
{
    if (!HoldsBolt(Bolts(), Bolts().CurBolt))
        return false;
    std::optional<TY_Flange> flange = FlangeWithShownBolt(shown);
    if (!flange || !DeleteBolt(*flange))
        return false;
    flange->Bolts.BoltsByCount = kFalse;
    StoreFlange(*flange, kBoltsLabel);
    return true;
}

void SetCurrentBolt(Integer bolt)
{
    Bolts().CurBolt = bolt;
}

// ---- Circle of bolts

BoltCircleValues BoltCircleValuesOf(const TY_Bolts& bolts)
{
    BoltCircleValues values;
    const Integer count = Integer(bolts.Nodexy.UBound());
    if (count < 1)
        return values;
    values.count = Single(count);
    std::vector<Single> radii;
    for (Integer i = 1; i <= count; ++i) {
        const TY_PointUV xy = BoltRowOf(bolts, i).xy;
        radii.push_back(std::hypot(xy.u, xy.v));
    }
    const Single radius = std::accumulate(radii.begin(), radii.end(), 0.0f) / Single(count);
    const auto offCircle = [radius](Single r) { return !(std::fabs(r - radius) <= kOnCircleTolerance); };
    // Bolts at the axis itself lie on no circle.
    if (!(radius > kOnCircleTolerance) || std::any_of(radii.begin(), radii.end(), offCircle))
        return values;
    const BoltRow first = BoltRowOf(bolts, 1);
    // A radius read as negative puts the bolt across the axis.
    values.startAngle = first.rt.u >= 0 ? first.rt.v : BoltRT(first.xy).v;
    values.diameter = 2 * radius;
    return values;
}

QString BoltCircleProblem(const BoltCircleValues& values)
{
    const Single count = std::nearbyint(values.count);
    if (!bounds::kCircleBolts.Contains(count))
        return QStringLiteral("The number of bolts must be a whole number %1.").arg(bounds::kCircleBolts.Wording());
    if (!std::isfinite(values.startAngle))
        return QStringLiteral("The start angle must be a number.");
    const QString problem =
        LengthProblem(QStringLiteral("bolts arrangement diameter"), values.diameter, bounds::kMetres);
    if (problem.isEmpty() && values.diameter == 0)
        return QStringLiteral("The bolts arrangement diameter must be above 0.");
    return problem;
}

std::vector<TY_PointUV> BoltCircle(Integer count, Single startAngle, Single diameter)
{
    std::vector<TY_PointUV> circle;
    if (count <= 0)
        return circle;
    const Single pitch = 360.0f / Single(count);
    Single angle = startAngle;
    for (Integer i = 1; i <= count; ++i) {
        circle.push_back({diameter / 2, angle});
        angle += pitch;
    }
    return circle;
}

bool GenerateBoltCircle(const BoltCircleValues& values)
{
    if (Refused(BoltCircleProblem(values)))
        return false;
    const Integer count = Integer(std::nearbyint(values.count));
    const std::vector<TY_PointUV> circle = BoltCircle(count, values.startAngle, values.diameter);
    TY_Bolts bolts = Bolts();
    bolts.PolarCoordinates.Erase();
    bolts.Nodexy.Erase();
    bolts.NodeRT.Erase();
    bolts.PolarCoordinates.ReDim(1, count);
    bolts.Nodexy.ReDim(1, count);
    bolts.NodeRT.ReDim(1, count);
    for (Integer i = 1; i <= count; ++i)
        TakeBolt(bolts, i, {true, circle[size_t(i - 1)]});
    bolts.CurBolt = 0;
    bolts.BoltsByCount = kTrue;
    bolts.BoltsNb = count;
    bolts.StartAngle = values.startAngle;
    bolts.ArrangementDia = values.diameter;
    DataChanged(kFlangeLabel);
    Bolts() = bolts;
    return true;
}
