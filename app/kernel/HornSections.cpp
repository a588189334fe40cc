#include "kernel/HornSections.h"

#include "HornSectionNumbers.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"
#include "core/LengthUnits.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/PolygonTools.h"
#include "kernel/NotCalculable.h"
#include "kernel/RuleCoefficients.h"
#include "kernel/RuleRatios.h"
#include "kernel/SectionProperties.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Horizontal section i (in HornSectH) is named by its number in the horn's
// section list, as the user knows it.
void PostNotCalculable(Message what, const TY_HornData& horn, Integer i)
{
    Ui().PostErrorLine(MessageText(what).arg(HornListPosition(horn, i)));
}

// The nodes from large x to small x with their arc coefficients.
void OrderedProfile(const TY_HornSectionH& section, ZArray<TY_PointUV>& nodes, ZArray<Single>& coefs)
{
    const int n = section.Nodes.UBound();
    if (section.Nodes(1).u > section.Nodes(n).u) {
        nodes = section.Nodes;
        coefs = section.ArcCoef;
        return;
    }
    nodes.ReDim(1, n);
    for (int k = 1; k <= n; ++k)
        nodes(k) = section.Nodes(n + 1 - k);
    ProfileArcCoefficients(nodes, coefs);
}

// Half the area enclosed by the torsion cell: the profile down to the face
// of the first web, or the whole profile without webs.
Single HalfCellArea(const TY_HornSectionH& section)
{
    Single xw = 0;
    Integer iw = 0;
    MinOfArray(section.WebPos, xw, iw);
    ZArray<TY_PointUV> nodes;
    ZArray<Single> coefs;
    OrderedProfile(section, nodes, coefs);
    TY_PointUV end = nodes(nodes.UBound());
    Boolean endFlag = kFalse;
    if (iw != 0) {
        end.u = xw - section.WebThick.ValueOr(iw, 0.0f) / 2 * 0.001f;
        end.v = section.WebFaceY1.ValueOr(iw, 0.0f);
        endFlag = kTrue;
    }
    Single half = 0;
    ProfileArea(nodes, coefs, half, end, endFlag);
    return half;
}

Single Distance(const TY_PointUV& p, const TY_PointUV& q)
{
    const Single du = q.u - p.u;
    const Single dv = q.v - p.v;
    return std::sqrt(du * du + dv * dv);
}

// Σ u/t of the plating, both halves; false when a plate has no thickness.
bool CellWallSum(const TY_HornSectionH& section, Single& sumUT)
{
    sumUT = 0;
    const ZArray<TY_PointUV>& nodes = section.Nodes;
    for (int k = 1; k < nodes.UBound(); ++k) {
        const Single t = section.Thick.ValueOr(k, 0.0f);
        if (!(t > 0))
            return false;
        const TY_PointUV& p = nodes(k);
        const Single dx = nodes(k + 1).u - p.u;
        if (std::fabs(dx) >= 1e-5f) {
            const ArcChords chords = ChordsOfArc(p, dx, ArcOfSegment(nodes, section.ArcCoef, k));
            std::array<Single, kChordsPerArc> ut;
            for (int i = 0; i < kChordsPerArc; ++i)
                ut[i] = MetresToMillimetres(Distance({chords.u[i], chords.v[i]}, {chords.u[i + 1], chords.v[i + 1]}))
                        / t;
            for (const Single chord : ut)
                sumUT += chord;
        } else {
            sumUT += MetresToMillimetres(Distance(p, nodes(k + 1))) / t;
        }
    }
    sumUT *= 2;
    return true;
}

bool IsAllowable(Single allowable) { return allowable > 0 && std::isfinite(allowable); }

// The plating and webs' sums, the centre, the torsion cell's and the webs'
// areas.
void HornSectionSums(const TY_HornSectionH& section, HornSectionResult& result)
{
    const int n = section.Nodes.UBound();
    // Horn sections count every segment for both sides of the centre line.
    ZArray<Boolean> sym;
    if (n > 1) {
        sym.ReDim(1, n - 1);
        for (Boolean& flag : sym)
            flag = kTrue;
    }
    PlatingLineSums(section.Nodes, section.Thick, sym, section.ArcCoef, result.Plating);
    result.Total = result.Plating;
    HornWebSums(section, result.Total);
    result.Total.SumX2A -= result.Total.CentreX * result.Total.CentreX * result.Total.Area;
    result.CellArea = 2 * HalfCellArea(section);
    result.WebArea = result.Total.Area - result.Plating.Area;
}

// Fb, Ft, SumUT, Jth and, with the horn's d, the spring constant Z; false,
// with nothing written, when the section has a plate of no thickness or no
// bending inertia.
bool HornTorsion(const TY_HornSectionH& section, Single d, Single e, HornSectionResult& result)
{
    Single sumUT = 0;
    const Single inertia = result.Total.SumY2A;
    const Single cell2 = result.CellArea * result.CellArea;
    if (!CellWallSum(section, sumUT) || !(sumUT > 0) || !(inertia > 0) || !(cell2 > 0))
        return false;
    const Single fb = d * d * d * 1.3f * 1.0e-8f / (6180 * inertia);
    const Single ft = e * e * d * 1.0e-8f / (cell2 * 3140) * sumUT;
    result.SumUT = sumUT;
    result.Jth = 4 * cell2 / sumUT;
    result.Fb = fb;
    result.Ft = ft;
    if (d != 0) {
        result.Z = 1 / (fb + ft);
        result.Fb = fb * 1.0e8f;
        result.Ft = ft * 1.0e8f;
    }
    return true;
}

}  // namespace

void HornWebCrossings(TY_HornSectionH& section)
{
    WebFaceOrdinates(section.Nodes, section.ArcCoef, section.WebPos, section.WebThick, section.WebFaceY1,
                     section.WebFaceY2);
}

void HornWebSums(const TY_HornSectionH& section, SectionSums& sums)
{
    for (int i = 1; i <= section.WebPos.UBound(); ++i) {
        const Single t = MillimetresToMetres(section.WebThick.ValueOr(i, 0.0f));
        const Single x = section.WebPos(i);
        // The height is the signed sum of the two face ordinates, on purpose
        // and unlike the blade's sum of their absolute values: a horn profile
        // lies on one side of its centre line, where both agree, and a node
        // drawn across the line shortens the web instead of lengthening it.
        // The reviewed horn results rest on this sum; keep the signs.
        const Single h = section.WebFaceY1.ValueOr(i, 0.0f) + section.WebFaceY2.ValueOr(i, 0.0f);
        sums.Area += h * t;
        sums.SumXA += h * t * x;
        sums.SumY2A += h * h * h * t / 12;
        sums.SumX2A += t * t * t * h / 12 + h * t * x * x;
        sums.SumYA = 0;
    }
    // Without any area the section has no centre; the caller reports it.
    sums.CentreX = sums.Area != 0 ? sums.SumXA / sums.Area : 0;
    sums.CentreY = sums.Area != 0 ? sums.SumYA / sums.Area : 0;
}

bool HornSectionProperties(const TY_HornSectionH& section, Single d, Single e, HornSectionResult& result)
{
    if (!section.Nodes.IsDim())
        return false;
    HornSectionSums(section, result);
    return result.Total.Area != 0 && result.CellArea != 0 && HornTorsion(section, d, e, result);
}

Single HornTorsionLever(const TY_RudderData& rudder, Integer i)
{
    const TY_HornSectionH& section = rudder.Horn.HornSectH(i);
    HornSectionResult sums;
    if (section.Nodes.IsDim())
        HornSectionSums(section, sums);
    return std::max(0.0f, sums.Total.CentreX - (rudder.X - section.XOrigin));
}

void ComputeHornSection(Integer i, const TY_HornData& horn, HornSectionResult& result)
{
    const bool calculable =
        horn.HornSectH.InBounds(i) && HornSectionProperties(horn.HornSectH(i), horn.d, horn.e, result);
    if (!calculable) {
        PostNotCalculable(Message::kHornSectionNotCalculable, horn, i);
        return;
    }
    // Without the horn's d there is no spring constant; the flexibilities
    // are kept at the scale of the results once the user has been told.
    if (horn.d == 0
        && Ui().MessageBox(MessageText(Message::kHornNeedsD), ApplicationTitle(), MsgButtons::OkCancel,
                           MsgIcon::Exclamation)
               != MsgAnswer::Cancel) {
        result.Fb *= 1.0e8f;
        result.Ft *= 1.0e8f;
    }
}

void HornSectionForces(Integer i, Boolean directCalculation, const TY_RudderData& rudder, TY_ResRudder& results)
{
    if (!results.HornResults.InBounds(i) || !rudder.Horn.HornSectH.InBounds(i))
        return;
    HornSectionResult& r = results.HornResults(i);
    const TY_HornSectionH& section = rudder.Horn.HornSectH(i);
    const Long type = rudder.eRudderType;
    const Single hornLow = rudder.Horn.ZMidHornLow;

    const Single zU = codes::UpperHornBearingLevel(rudder);
    const bool springCase = codes::RudderTypeIsHornSpringCase(type);
    const int upperNode = type == codes::kRudderType9 ? 3 : 2;
    const Single z = section.ZLoc;
    const bool above = zU - hornLow < z;
    const Single dz = z - (zU - hornLow);
    const bool useDC = directCalculation != 0;
    const bool ice = results.IceGoverns != 0;
    const DCCaseResults& dc = ice ? results.IceDC : results.NormalDC;
    const ForceSet& forces = ice ? results.IceForces : results.NormalForces;

    // The torsion lever is derived with the project (ProjectRecompute.h).
    const Single e = section.HornSecValue3;

    // The simplified lower support force shares the moment about the lower
    // stock bearing; the lever runs over the blade top.
    const Single zG = results.BladeGeoResult.Centroid.v;
    const Single lever = (rudder.ZMid(1) - results.AxisZHigh) + (results.AxisZHigh - hornLow);
    if (!useDC && lever == 0)
        PostNotCalculable(Message::kHornSectionNotCalculable, rudder.Horn, i);

    for (int c = 1; c <= 2; ++c) {
        Single B1 = 0;
        if (useDC)
            B1 = dc.Nodes(c)(1).RAbs;
        else if (lever != 0)
            B1 = forces.CR(c) * (rudder.ZMid(1) - zG) / lever;
        Single B2 = 0;
        if (springCase && useDC) {
            const DCNode& node = dc.Nodes(c)(upperNode);
            B2 = node.RAbs * node.RSign;
            r.UpperSupportForce(c) = B2;
        }
        r.LowerSupportForce(c) = B1;

        const bool withUpper = springCase && above;
        const Single Q = withUpper ? B1 + B2 : B1;
        const Single M = withUpper ? z * B1 + dz * B2 : z * B1;
        if (ice) {
            r.QIce(c) = Q;
            r.MIce(c) = M;
        } else {
            r.QNormal(c) = Q;
            r.MNormal(c) = M;
        }
        r.Torsion(c) = withUpper ? e * (B1 + B2) : e * B1;
    }
}

void HornSectionStresses(Integer i, const TY_RudderData& rudder, const MaterialsRef& materials,
                         HornSectionResult& r, Boolean useIce, Long ruleSet)
{
    if (!rudder.Horn.HornSectH.InBounds(i))
        return;
    const TY_HornSectionH& section = rudder.Horn.HornSectH(i);

    r.YMax = MaxProfileOrdinate(section.Nodes, section.ArcCoef);
    if (r.YMax != 0)
        r.W = r.Total.SumY2A / r.YMax;
    const CMat* material = section.iMat > 0 ? materials.Item(section.iMat) : nullptr;
    r.K = material ? MaterialFactorK1(*material, ruleSet) : 1.0f;
    r.TMin = section.Thick.IsDim() ? HornMinThickness(section) : 0;

    Integer status = 0;
    const Single bendingAllowable = AllowableHornStress(kBendingStress, r.K);
    const Single shearAllowable = AllowableHornStress(kShearStress, r.K);
    const Single equivalentAllowable = AllowableHornStress(kEquivalentStress, r.K);
    for (int c = 1; c <= 2; ++c) {
        const Single M = useIce ? r.MIce(c) : r.MNormal(c);
        const Single Q = useIce ? r.QIce(c) : r.QNormal(c);
        const Single T = r.Torsion(c);

        const bool hasBending = r.W != 0;
        const bool hasShear = r.WebArea != 0;  // only the webs carry the shear
        const bool hasTorsion = r.TMin != 0 && r.CellArea != 0;
        const Single sigma = hasBending ? M / (r.W * 1.0e6f) : 0;
        const Single tauQ = hasShear ? Q / (r.WebArea * 1.0e6f) : 0;
        const Single tauT = hasTorsion ? 1000 * T / (2 * r.TMin * r.CellArea * 1.0e6f) : 0;
        // A later failure overwrites an earlier one.
        if (!hasBending)
            status = 1;
        if (!hasShear)
            status = 2;
        if (!hasTorsion)
            status = 3;
        if (!IsAllowable(bendingAllowable))
            status = 1;
        if (!IsAllowable(shearAllowable))
            status = 2;
        if (!IsAllowable(equivalentAllowable))
            status = 5;
        r.TauShear(c) = tauQ;
        r.TauTorsion(c) = tauT;

        r.BendingCheck(c) =
            hasBending ? CheckedStress(sigma, bendingAllowable) : NotCalculableStress(bendingAllowable);
        r.ShearCheck(c) = hasShear ? CheckedStress(tauQ, shearAllowable) : NotCalculableStress(shearAllowable);
        // The combined stress needs all three parts.
        if (hasBending && hasShear && hasTorsion) {
            r.EquivalentCheck(c) =
                CheckedStress(std::sqrt(sigma * sigma + 3 * (tauQ * tauQ + tauT * tauT)), equivalentAllowable);
        } else {
            r.EquivalentCheck(c) = NotCalculableStress(equivalentAllowable);
        }
    }

    switch (status) {
    case 1: PostNotCalculable(Message::kHornBendingNotCalculable, rudder.Horn, i); break;
    case 2: PostNotCalculable(Message::kHornShearNotCalculable, rudder.Horn, i); break;
    case 3: PostNotCalculable(Message::kHornTorsionNotCalculable, rudder.Horn, i); break;
    case 5: PostNotCalculable(Message::kHornCombinedNotCalculable, rudder.Horn, i); break;
    default: break;
    }
}

Single HornMinThickness(const TY_HornSectionH& section)
{
    Single smallest = 0;
    const int segments = std::min(section.Thick.UBound(), section.Nodes.UBound() - 1);
    for (int k = 1; k <= segments; ++k) {
        const Single t = section.Thick(k);
        if (t != 0 && (smallest == 0 || t < smallest))
            smallest = t;
    }
    return smallest;
}
