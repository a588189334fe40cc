#include "kernel/DCSupportData.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/BladePreparation.h"
#include "kernel/DCModelRows.h"
#include "kernel/HornSections.h"
#include "kernel/SectionProperties.h"

#include <QString>

namespace {

// Second moment of area (cm⁴) of blade section i; 0 without that section.
Single BladeSectionInertia(const TY_RudderData& rudder, Long i)
{
    if (i == 0 || !rudder.Blade.Sections.InBounds(i))
        return 0;
    SectionResult scratch;
    ComputeSectionProperties(rudder.Blade.Sections(i), scratch);
    return scratch.Total.SumY2A * 1.0e8f;
}

// The result of ComputeHornSection on horizontal horn section i, or nothing
// without that section.
bool HornSectionProperties(const TY_RudderData& rudder, Long i, HornSectionResult& scratch)
{
    if (i == 0 || !rudder.Horn.HornSectH.InBounds(i))
        return false;
    ComputeHornSection(Integer(i), rudder.Horn, scratch);
    return true;
}

// A link without a section number is dropped.
template <class Link>
bool KeepLink(Link& link)
{
    link.isLink = ToBoolean(link.isLink != 0 && link.idSec > 0);
    return link.isLink != 0;
}

// A horn value (spring or factor) from its linked horn section.
void UpdateHornLink(TY_RudderData& rudder, TY_BeamLink& link, Long kind)
{
    if (!KeepLink(link))
        return;
    link.Value = 0;
    Single unusedDiameter = 0;
    LinkedInertia(rudder, kind, kFalse, 0, link.idSec, unusedDiameter, link.Value);
}

void UpdateSoleBeam(TY_RudderData& rudder)
{
    TY_BeamBlade& beam = rudder.DC.SoleBeam;
    if (!KeepLink(beam))
        return;
    beam.Inertia = 0;
    Single unusedDiameter = 0;
    LinkedInertia(rudder, kLinkSoleBeam, kFalse, 0, beam.idSec, unusedDiameter, beam.Inertia);
}

void SetBladeLength(TY_RudderData& rudder, int k, Single length)
{
    rudder.DC.BBlad(k).Length = length;
}

void SetStockLength(TY_RudderData& rudder, int k, Single length)
{
    rudder.DC.BStock(k).Length = length;
}

// The models of types 6 and 11 are statically determinate: the stiffness
// does not change the moments, so each beam takes the inertia 1.
void SetUnitInertia(TY_BeamBlade& beam, Single length)
{
    beam.Length = length;
    beam.Inertia = 1;
}

void SetUnitInertia(TY_BeamStock& beam, Single length)
{
    beam.Length = length;
    beam.Inertia = 1;
}

// The beam lengths of the rudder type from the levels of the blade, the
// stock bearings and the horn (and the unit inertias of the spade types),
// with the messages of the stock-axis crossing check.
void DeriveDCBeamLengths(TY_RudderData& rudder)
{
    Single zb = 0, zt = 0, z2 = 0, z4 = 0, ha = 0, hb = 0;
    Integer status = 0;
    CheckStockAxisCrossings(rudder.Blade.Contour.Nodes, rudder.X, rudder, zb, zt, z2, z4, ha, hb, status, kTrue);

    TY_DCData& dc = rudder.DC;
    const Single zLow = rudder.ZMid(1);
    const Single zUp = rudder.ZMid(2);
    const Single hornLow = rudder.Horn.ZMidHornLow;
    const Single hornUp = rudder.Horn.ZMidHornUp;
    using enum codes::RudderTypeNumber;
    switch (rudder.eRudderType) {
    case kRudderType2:
        SetBladeLength(rudder, 1, ha / 2 + z2 - zb);
        SetBladeLength(rudder, 2, zt - zb - dc.BBlad(1).Length);
        SetStockLength(rudder, 1, zLow - zt);
        break;
    case kRudderType4:
        SetBladeLength(rudder, 1, hornLow - zb);
        SetBladeLength(rudder, 2, hornUp - hornLow);
        SetBladeLength(rudder, 3, zt - hornUp);
        SetStockLength(rudder, 1, zLow - zt);
        break;
    case kRudderType5:
        SetBladeLength(rudder, 1, zt - zb);
        SetStockLength(rudder, 1, zLow - zt);
        SetStockLength(rudder, 2, zUp - zLow);
        break;
    case kRudderType6:
        SetUnitInertia(dc.BBlad(1), zt - zb);
        SetUnitInertia(dc.BStock(1), zLow - zt);
        SetUnitInertia(dc.BStock(2), zUp - zLow);
        break;
    case kRudderType7:
    case kRudderType9:
        SetBladeLength(rudder, 1, hornLow - zb);
        SetBladeLength(rudder, 2, zt - hornLow);
        SetStockLength(rudder, 1, zLow - zt);
        SetStockLength(rudder, 2, zUp - zLow);
        break;
    case kRudderType8:
    case kRudderType10:
        SetBladeLength(rudder, 1, hornLow - zb);
        SetBladeLength(rudder, 2, zLow - hornLow);
        SetBladeLength(rudder, 3, zt - zLow);
        SetStockLength(rudder, 2, zUp - zt);
        break;
    case kRudderType6Bis:
        SetUnitInertia(dc.BBlad(1), zLow - zb);
        SetUnitInertia(dc.BStock(1), zUp - zLow);
        break;
    default:
        break;
    }
}

}  // namespace

Single CircleInertia(Single d)
{
    const Single pi = 3.141593f;
    return pi * d * d * d * d / 64;
}

void LinkedInertia(const TY_RudderData& rudder, Long kind, Boolean useStockDiameter, Single value, Long section,
                   Single& diameter, Single& result)
{
    HornSectionResult horn;
    switch (kind) {
    case kLinkBlade1:
    case kLinkBlade2:
    case kLinkBlade3:
        result = BladeSectionInertia(rudder, section);
        break;
    case kLinkStock1:
    case kLinkStock2: {
        const Single d = useStockDiameter ? rudder.DSto(kind == kLinkStock1 ? 1 : 2) : value;
        result = CircleInertia(100 * d);
        diameter = d;
        break;
    }
    case kLinkHornSpring:
        result = HornSectionProperties(rudder, section, horn) ? horn.Z : 0;
        break;
    case kLinkSoleBeam:
        // No solepiece section property exists to link to.
        result = 0;
        break;
    case kLinkSolePintle:
        result = CircleInertia(100 * value);
        diameter = value;
        break;
    case kLinkJ1h:
    case kLinkJ2h:
        result = HornSectionProperties(rudder, section, horn) ? horn.Total.SumY2A * 1.0e8f : 0;
        break;
    case kLinkJth:
        result = HornSectionProperties(rudder, section, horn) ? horn.Jth * 1.0e8f : 0;
        break;
    default:
        break;
    }
}

void UpdateDCSectionBeam(TY_RudderData& rudder, Long kind, Single& inertia)
{
    TY_BeamBlade& beam = rudder.DC.BBlad(int(kind) + 1);
    if (!KeepLink(beam))
        return;
    inertia = 0;
    Single unusedDiameter = 0;
    LinkedInertia(rudder, kind, kFalse, 0, beam.idSec, unusedDiameter, inertia);
}

void UpdateDCLinkedBeam(Long kind, TY_RudderData& rudder)
{
    TY_BeamStock* beam = nullptr;
    if (kind == kLinkStock1)
        beam = &rudder.DC.BStock(1);
    else if (kind == kLinkStock2)
        beam = &rudder.DC.BStock(2);
    else if (kind == kLinkSolePintle)
        beam = &rudder.DC.SoleBeamPintle;
    if (!beam || beam->InertiaFromDiam == 0)
        return;
    if (kind == kLinkSolePintle) {
        Single unchanged = beam->Diam;
        LinkedInertia(rudder, kind, kFalse, beam->Diam, 0, unchanged, beam->Inertia);
        return;
    }
    LinkedInertia(rudder, kind, beam->isLink, beam->Diam, 0, beam->Diam, beam->Inertia);
}

void UpdateDCHornData(TY_RudderData& rudder)
{
    UpdateHornLink(rudder, rudder.DC.J1h, kLinkJ1h);
    UpdateHornLink(rudder, rudder.DC.J2h, kLinkJ2h);
    UpdateHornLink(rudder, rudder.DC.Jth, kLinkJth);
}

void UpdateDCLinkedValue(TY_RudderData& rudder, DCLinkKind kind)
{
    if (IsStockBeamKind(kind))
        UpdateDCLinkedBeam(kind, rudder);
    else if (IsHornValueKind(kind))
        UpdateHornLink(rudder, HornValueOf(rudder.DC, kind), kind);
    else if (kind == kLinkSoleBeam)
        UpdateSoleBeam(rudder);
    else
        UpdateDCSectionBeam(rudder, kind, BladeBeamOf(rudder.DC, kind).Inertia);
}

void UpdateDCBeams(TY_RudderData& rudder)
{
    DeriveDCBeamLengths(rudder);
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType))
        if (!row.valueName.isEmpty())
            UpdateDCLinkedValue(rudder, row.kind);
}

TY_DCData ShownDCData(const TY_RudderData& rudder)
{
    TY_RudderData updated = rudder;
    DeriveDCBeamLengths(updated);
    TY_DCData shown = rudder.DC;
    for (int k = 1; k <= 3; ++k)
        shown.BBlad(k).Length = updated.DC.BBlad(k).Length;
    for (int k = 1; k <= 2; ++k)
        shown.BStock(k).Length = updated.DC.BStock(k).Length;
    return shown;
}

Boolean CheckDCBeamLengths(const TY_RudderData& rudder)
{
    bool ok = true;
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
        const Single length = DCRowLength(rudder.DC, row.kind);
        if (row.length == DCLengthSource::None || length > 0)
            continue;
        ok = false;
        Ui().PostErrorLine(MessageText(Message::kSpanLength).arg(row.frame, MetresText(length)));
    }
    return ToBoolean(ok);
}
