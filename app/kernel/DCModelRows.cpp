#include "kernel/DCModelRows.h"

#include "core/CodeTables.h"

#include <array>

namespace {

const QString kInertia = QStringLiteral("cm4");

DCModelRow Beam(int number, const char* lengthName, DCLinkKind kind, const char* valueName)
{
    return {QStringLiteral("Beam %1").arg(number), QString::fromLatin1(lengthName), DCLengthSource::Derived,
            QString::fromLatin1(valueName), kInertia, kind};
}

// A beam of a spade rudder: its length alone (its inertia plays no part).
DCModelRow SpadeBeam(int number, const char* lengthName, DCLinkKind kind)
{
    return {QStringLiteral("Beam %1").arg(number), QString::fromLatin1(lengthName), DCLengthSource::Derived, {}, {},
            kind};
}

DCModelRow Horn(const char* valueName, const QString& unit, DCLinkKind kind)
{
    return {QStringLiteral("Horn"), {}, DCLengthSource::None, QString::fromLatin1(valueName), unit, kind};
}

std::vector<DCModelRow> RowsOfRudderType(Long rudderType)
{
    const QString spring = QStringLiteral("N/m");
    using enum codes::RudderTypeNumber;
    switch (rudderType) {
    case kRudderType2:
    case kRudderType5: {
        const bool two = rudderType == codes::kRudderType2;
        return {
            {QStringLiteral("Solepiece"), QStringLiteral("L50"), DCLengthSource::Typed, QStringLiteral("J50"),
             kInertia, kLinkSoleBeam},
            {QStringLiteral("Beam 1 (Pintle)"), QStringLiteral("L20"), DCLengthSource::Typed, QStringLiteral("J20"),
             kInertia, kLinkSolePintle},
            Beam(2, "L10", kLinkBlade1, "J10"),
            Beam(3, "L30", two ? kLinkBlade2 : kLinkStock1, "J30"),
            Beam(4, "L40", two ? kLinkStock1 : kLinkStock2, "J40"),
        };
    }
    case kRudderType4:
    case kRudderType7:
    case kRudderType8:
        return {
            Beam(1, "L10", kLinkBlade1, "J10"),
            Beam(2, "L20", kLinkBlade2, "J20"),
            Beam(3, "L30", rudderType == codes::kRudderType7 ? kLinkStock1 : kLinkBlade3, "J30"),
            Beam(4, "L40", rudderType == codes::kRudderType4 ? kLinkStock1 : kLinkStock2, "J40"),
            Horn("Spring", spring, kLinkHornSpring),
        };
    case kRudderType9:
    case kRudderType10:
        return {
            Beam(1, "L10", kLinkBlade1, "J10"),
            Beam(2, "L20", kLinkBlade2, "J20"),
            Beam(3, "L30", rudderType == codes::kRudderType9 ? kLinkStock1 : kLinkBlade3, "J30"),
            Beam(4, "L40", kLinkStock2, "J40"),
            Horn("Inertia J1h", kInertia, kLinkJ1h),
            Horn("Inertia J2h", kInertia, kLinkJ2h),
            Horn("Torsional stiffness factor Jth", kInertia, kLinkJth),
        };
    case kRudderType6:
        return {SpadeBeam(1, "L10", kLinkBlade1), SpadeBeam(2, "L20", kLinkStock1), SpadeBeam(3, "L30", kLinkStock2)};
    case kRudderType6Bis: return {SpadeBeam(1, "L10", kLinkBlade1), SpadeBeam(2, "L20", kLinkStock1)};
    default: return {};
    }
}

}  // namespace

// Made once for every code: each computation run reads them several times.
const std::vector<DCModelRow>& DCModelRows(Long rudderType)
{
    static const std::array<std::vector<DCModelRow>, codes::kRudderType6Bis + 1> rows = [] {
        std::array<std::vector<DCModelRow>, codes::kRudderType6Bis + 1> all;
        for (Long code = 0; code <= codes::kRudderType6Bis; ++code)
            all[size_t(code)] = RowsOfRudderType(code);
        return all;
    }();
    static const std::vector<DCModelRow> none;
    return rudderType >= 0 && rudderType <= codes::kRudderType6Bis ? rows[size_t(rudderType)] : none;
}

bool HasSpadePositions(Long rudderType)
{
    return rudderType == codes::kRudderType6;
}

QString LinkedValueName(DCLinkKind kind)
{
    return kind == kLinkHornSpring ? QStringLiteral("Spring") : QStringLiteral("Inertia");
}

DCLinkSource LinkSourceOf(DCLinkKind kind)
{
    switch (kind) {
    case kLinkBlade1:
    case kLinkBlade2:
    case kLinkBlade3: return DCLinkSource::BladeSections;
    case kLinkSoleBeam: return DCLinkSource::SolepieceSections;
    case kLinkStock1:
    case kLinkStock2:
    case kLinkSolePintle: return DCLinkSource::Diameter;
    default: return DCLinkSource::HornSections;
    }
}

bool DerivesLinkedValue(DCLinkKind kind)
{
    return kind != kLinkSoleBeam;
}

QString DCValueName(Long rudderType, DCLinkKind kind)
{
    for (const DCModelRow& row : DCModelRows(rudderType))
        if (row.kind == kind && !row.valueName.isEmpty())
            return row.valueName;
    return LinkedValueName(kind);
}

ValueRange DCValueRange(DCLinkKind kind)
{
    return kind == kLinkHornSpring ? bounds::kSpring : bounds::kInertia;
}

Single DCRowLength(const TY_DCData& dc, DCLinkKind kind)
{
    if (IsHornValueKind(kind))
        return 0;
    return IsStockBeamKind(kind) ? StockBeamOf(dc, kind).Length : BladeBeamOf(dc, kind).Length;
}

Single DCRowValue(const TY_DCData& dc, DCLinkKind kind)
{
    if (IsHornValueKind(kind))
        return HornValueOf(dc, kind).Value;
    return IsStockBeamKind(kind) ? StockBeamOf(dc, kind).Inertia : BladeBeamOf(dc, kind).Inertia;
}

bool IsDCValueLinked(const TY_DCData& dc, DCLinkKind kind)
{
    if (kind == kLinkSoleBeam || kind == kLinkSolePintle)
        return false;
    if (IsHornValueKind(kind))
        return HornValueOf(dc, kind).isLink != 0;
    return (IsStockBeamKind(kind) ? StockBeamOf(dc, kind).isLink : BladeBeamOf(dc, kind).isLink) != 0;
}
