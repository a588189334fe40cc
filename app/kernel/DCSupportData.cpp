/*
 * Derives the span lengths of the direct-calculation beams from blade, bearing and horn levels,
 * and finds the value that a linked section or diameter gives to a beam property.
 * DeriveDCBeamLengths writes the lengths into rudder.DC, and CheckDCBeamLengths reads them back
 * against the rows of the rudder type's model, so the derivation has to run first. SourceValueOf
 * works out linked values and reports trouble only through its fault field. LinkedInertia wraps it
 * and turns that fault into a message.
 */
#include "kernel/DCSupportData.h"

#include "HornSectionNumbers.h"

#include "core/CodeTables.h"
#include "core/GeneralTools.h"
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
    // Number 0 is refused ahead of the bounds test, so it means no section whatever lower bound
    // the list has.
    if (i == 0 || !rudder.Blade.Sections.InBounds(i))
        return 0;
    SectionResult scratch;
    ComputeSectionProperties(rudder.Blade.Sections(i), scratch);
    // The sum is in m⁴ and a metre is 100 cm, so the factor is 100⁴ = 1e8: 0.0002 m⁴ becomes 20000
    // cm⁴.
    return scratch.Total.SumY2A * 1.0e8f;
}

// What horizontal horn section i gives the value of the kind: the spring
// constant, an inertia or the torsional constant.
LinkSourceValue HornSectionValue(const TY_RudderData& rudder, Long kind, Long i)
{
    LinkSourceValue given;
    if (i == 0 || !rudder.Horn.HornSectH.InBounds(i))
        return given;
    const TY_HornData& horn = rudder.Horn;
    HornSectionResult scratch;
    if (!HornSectionProperties(horn.HornSectH(i), horn.d, horn.e, scratch)) {
        // The value stays 0 here, because nothing in scratch may be read after a failed
        // calculation.
        given.fault = LinkFault::NotCalculable;
        return given;
    }
    switch (kind) {
    case kLinkHornSpring:
        // The spring constant is handed over together with the fault, so a caller that ignores the
        // fault still gets a number.
        given.value = scratch.Z;
        if (horn.d == 0)
            given.fault = LinkFault::HornWithoutD;
        break;
    case kLinkJ1h:
    case kLinkJ2h:
        given.value = scratch.Total.SumY2A * 1.0e8f;
        break;
    default:
        // Only kLinkJth arrives here, since SourceValueOf passes on just the four horn kinds.
        given.value = scratch.Jth * 1.0e8f;
        break;
    }
    return given;
}

void SetBladeLength(TY_RudderData& rudder, int k, Single length)
{
    rudder.DC.BBlad(k).Length = length;
}

void SetStockLength(TY_RudderData& rudder, int k, Single length)
{
    rudder.DC.BStock(k).Length = length;
}

}  // namespace

void DeriveDCBeamLengths(TY_RudderData& rudder)
{
    Single zb = 0, zt = 0, z2 = 0, z4 = 0, ha = 0, hb = 0;
    Integer status = 0;
    CheckStockAxisCrossings(rudder.Blade.Contour.Nodes, rudder.X, rudder, zb, zt, z2, z4, ha, hb, status, kFalse);

    TY_DCData& dc = rudder.DC;
    const Single zLow = rudder.ZMid(1);
    const Single zUp = rudder.ZMid(2);
    const Single hornLow = rudder.Horn.ZMidHornLow;
    const Single hornUp = rudder.Horn.ZMidHornUp;
    using enum codes::RudderTypeNumber;
    switch (rudder.eRudderType) {
    case kRudderType2:
        // The first span ends half of ha above z2 and the second takes the rest up to zt. The
        // second call reads the length the first has just stored, so their order matters. With zb
        // = 0, z2 = 2, ha = 0.4 and zt = 5 the spans are 2.2 and 2.8.
        SetBladeLength(rudder, 1, ha / 2 + z2 - zb);
        SetBladeLength(rudder, 2, zt - zb - dc.BBlad(1).Length);
        SetStockLength(rudder, 1, zLow - zt);
        break;
    case kRudderType4:
        // The horn levels cut the blade into three spans that add up to zt - zb: levels 0, 2, 3
        // and 5 give 2, 1 and 2.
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
        SetBladeLength(rudder, 1, zt - zb);
        SetStockLength(rudder, 1, zLow - zt);
        SetStockLength(rudder, 2, zUp - zLow);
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
        // The lower bearing level cuts the blade itself here, so the third blade span runs from
        // zLow to zt. The stock has only its span 2, starting at the blade top; BStock(1) keeps
        // its old length.
        SetBladeLength(rudder, 1, hornLow - zb);
        SetBladeLength(rudder, 2, zLow - hornLow);
        SetBladeLength(rudder, 3, zt - zLow);
        SetStockLength(rudder, 2, zUp - zt);
        break;
    case kRudderType6Bis:
        // The blade span ends at the lower bearing level, not at zt, and the stock span follows on
        // from there.
        SetBladeLength(rudder, 1, zLow - zb);
        SetStockLength(rudder, 1, zUp - zLow);
        break;
    default:
        break;
    }
}

Single CircleInertia(Single d)
{
    // The result has the fourth power of the caller's unit. SourceValueOf passes 100 times the
    // metres to get cm⁴: 0.1 m goes in as 10 and gives about 490.9.
    const Single pi = 3.141593f;
    return pi * d * d * d * d / 64;
}

LinkSourceValue SourceValueOf(const TY_RudderData& rudder, Long kind, bool useStockDiameter, Single diameter,
                              Long section)
{
    LinkSourceValue given;
    switch (kind) {
    case kLinkBlade1:
    case kLinkBlade2:
    case kLinkBlade3:
        given.value = BladeSectionInertia(rudder, section);
        break;
    case kLinkStock1:
    case kLinkStock2:
        given.diameter = useStockDiameter ? rudder.DSto(kind == kLinkStock1 ? 1 : 2) : diameter;
        given.value = CircleInertia(100 * given.diameter);
        break;
    case kLinkSolePintle:
        given.diameter = diameter;
        given.value = CircleInertia(100 * diameter);
        break;
    case kLinkHornSpring:
    case kLinkJ1h:
    case kLinkJ2h:
    case kLinkJth:
        given = HornSectionValue(rudder, kind, section);
        break;
    default:
        // No solepiece section property exists to take a value from.
        break;
    }
    return given;
}

void LinkedInertia(const TY_RudderData& rudder, Long kind, Boolean useStockDiameter, Single value, Long section,
                   Single& diameter, Single& result)
{
    // A kind outside the list leaves both outputs as the caller set them, whereas SourceValueOf
    // would give 0.
    if (kind < kLinkBlade1 || kind > kLinkJth)
        return;
    const LinkSourceValue given = SourceValueOf(rudder, kind, useStockDiameter != kFalse, value, section);
    // For other kinds the caller's diameter must survive, as given.diameter may be just its
    // initial 0.
    if (IsStockBeamKind(DCLinkKind(kind)))
        diameter = given.diameter;
    result = Single(given.value);
    switch (given.fault) {
    case LinkFault::NotCalculable:
        Ui().PostErrorLine(
            MessageText(Message::kHornSectionNotCalculable).arg(HornListPosition(rudder.Horn, Integer(section))));
        break;
    case LinkFault::HornWithoutD:
        Ui().MessageBox(MessageText(Message::kHornNeedsD), ApplicationTitle(), MsgButtons::OkCancel,
                        MsgIcon::Exclamation);
        break;
    default:
        break;
    }
}

Boolean CheckDCBeamLengths(const TY_RudderData& rudder)
{
    bool ok = true;
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
        const Single length = DCRowLength(rudder.DC, row.kind);
        // Typed spans are passed over. The loop goes on after a bad span, so one call names every
        // derived length that is zero or negative.
        if (row.length != DCLengthSource::Derived || length > 0)
            continue;
        ok = false;
        Ui().PostErrorLine(MessageText(Message::kSpanLength).arg(row.frame, MetresText(length)));
    }
    return ToBoolean(ok);
}
