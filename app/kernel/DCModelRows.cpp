/*
 * Builds the rows of the direct-calculation form for a rudder type code and answers questions
 * about a single link kind, either from those rows or from the records in TY_DCData.
 * RowsOfRudderType composes the rows through small builders, DCModelRows keeps the finished tables
 * for the life of the program, and DCValueField searches them for the input field of a kind. The
 * last functions read no table: they pick the record by kind through the accessors of the header,
 * testing horn kinds before stock kinds, since the blade accessor takes whatever remains.
 */
#include "kernel/DCModelRows.h"

#include "core/CodeTables.h"

#include <array>

namespace {

// An inertia of a beam, a horn factor or the horn spring, with the box
// that shows it.
struct Value {
    const char* name;
    const char* box;
    // A reference, so the range object must outlive the Value. With two initialisers, as in
    // {"J10", "TX_J10"}, the inertia range applies; the horn spring alone names another.
    const ValueRange& range = bounds::kInertia;
};

DCModelRow Row(const QString& frame, const char* lengthName, DCLengthSource length, const Value& value,
               DCLinkKind kind)
{
    // Unit text and input field come from the same range, so the two cannot disagree. The length
    // field keeps its empty default unless TypedBeam fills it.
    DCModelRow row{frame, QString::fromLatin1(lengthName), length, QString::fromLatin1(value.name),
                   QString::fromLatin1(value.range.unit), kind};
    row.valueField = fields::DCValue(value.name, value.box, value.range);
    return row;
}

DCModelRow Beam(int number, const char* lengthName, DCLinkKind kind, const Value& value)
{
    return Row(QStringLiteral("Beam %1").arg(number), lengthName, DCLengthSource::Derived, value, kind);
}

// A span of the solepiece types, whose length is typed.
DCModelRow TypedBeam(const QString& frame, const char* lengthName, const char* lengthBox, DCLinkKind kind,
                     const Value& value)
{
    DCModelRow row = Row(frame, lengthName, DCLengthSource::Typed, value, kind);
    row.lengthField = fields::DCLength(lengthName, lengthBox);
    return row;
}

// A beam of a spade rudder: its length alone (its inertia plays no part).
DCModelRow SpadeBeam(int number, const char* lengthName, DCLinkKind kind)
{
    // The two empty braces are the value's name and unit. The empty name makes DCValueField pass
    // over these rows, whose value field is still the default one.
    return {QStringLiteral("Beam %1").arg(number), QString::fromLatin1(lengthName), DCLengthSource::Derived, {}, {},
            kind};
}

DCModelRow Horn(const Value& value, DCLinkKind kind)
{
    return Row(QStringLiteral("Horn"), "", DCLengthSource::None, value, kind);
}

std::vector<DCModelRow> RowsOfRudderType(Long rudderType)
{
    using enum codes::RudderTypeNumber;
    switch (rudderType) {
    case kRudderType2:
    case kRudderType5: {
        // The upper two spans belong to different records: L30 and L40 are BBlad(2) and BStock(1)
        // for type 2, but BStock(1) and BStock(2) for type 5. A wrong kind would pair the row with
        // another beam's record.
        const bool two = rudderType == codes::kRudderType2;
        return {
            TypedBeam(QStringLiteral("Solepiece"), "L50", "TX_L50", kLinkSoleBeam, {"J50", "TX_J50"}),
            TypedBeam(QStringLiteral("Beam 1 (Pintle)"), "L20", "TX_L20", kLinkSolePintle, {"J20", "TX_J20"}),
            Beam(2, "L10", kLinkBlade1, {"J10", "TX_J10"}),
            Beam(3, "L30", two ? kLinkBlade2 : kLinkStock1, {"J30", "TX_J30"}),
            Beam(4, "L40", two ? kLinkStock1 : kLinkStock2, {"J40", "TX_J40"}),
        };
    }
    case kRudderType4:
    case kRudderType7:
    case kRudderType8:
        // Type 4 has three blade spans and one stock span, type 7 two of each. Type 8 ends with
        // kLinkStock2 and has no kLinkStock1 row.
        return {
            Beam(1, "L10", kLinkBlade1, {"J10", "TX_J10"}),
            Beam(2, "L20", kLinkBlade2, {"J20", "TX_J20"}),
            Beam(3, "L30", rudderType == codes::kRudderType7 ? kLinkStock1 : kLinkBlade3, {"J30", "TX_J30"}),
            Beam(4, "L40", rudderType == codes::kRudderType4 ? kLinkStock1 : kLinkStock2, {"J40", "TX_J40"}),
            Horn({"Spring", "TX_Spring", bounds::kSpring}, kLinkHornSpring),
        };
    case kRudderType9:
    case kRudderType10:
        return {
            Beam(1, "L10", kLinkBlade1, {"J10", "TX_J10"}),
            Beam(2, "L20", kLinkBlade2, {"J20", "TX_J20"}),
            Beam(3, "L30", rudderType == codes::kRudderType9 ? kLinkStock1 : kLinkBlade3, {"J30", "TX_J30"}),
            Beam(4, "L40", kLinkStock2, {"J40", "TX_J40"}),
            Horn({"Inertia J1h", "TX_J1h"}, kLinkJ1h),
            Horn({"Inertia J2h", "TX_J2h"}, kLinkJ2h),
            Horn({"Torsional stiffness factor Jth", "TX_Jth"}, kLinkJth),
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
    // The lambda runs once, on the first call, and the tables never change afterwards, so a
    // returned reference stays valid. Code 0 has a place too, which lets a code serve as its own
    // index.
    static const std::array<std::vector<DCModelRow>, codes::kRudderType6Bis + 1> rows = [] {
        std::array<std::vector<DCModelRow>, codes::kRudderType6Bis + 1> all;
        for (Long code = 0; code <= codes::kRudderType6Bis; ++code)
            all[size_t(code)] = RowsOfRudderType(code);
        return all;
    }();
    // A code out of range still needs a lasting object to refer to; a temporary would leave the
    // caller with a dangling reference.
    static const std::vector<DCModelRow> none;
    return rudderType >= 0 && rudderType <= codes::kRudderType6Bis ? rows[size_t(rudderType)] : none;
}

bool HasSpadePositions(Long rudderType)
{
    return rudderType == codes::kRudderType6;
}

QString LinkedValueName(DCLinkKind kind)
{
    // A rudder type with no rows.
    return QString::fromLatin1(DCValueField(0, kind).caption);
}

DCLinkSource LinkSourceOf(DCLinkKind kind)
{
    // The default takes the horn spring and the three horn factors. A new kind would land there
    // silently unless it gets a case.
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

ValueField DCValueField(Long rudderType, DCLinkKind kind)
{
    // For type 6 and kLinkStock1 the L20 row matches but has no value name, so the general
    // "Inertia" field without a box is returned. The same kind gives the J40 field for type 4 and
    // J30 for type 7.
    for (const DCModelRow& row : DCModelRows(rudderType))
        if (row.kind == kind && !row.valueName.isEmpty())
            return row.valueField;
    // The names of the kinds are literals: the field may point at them.
    return kind == kLinkHornSpring ? fields::DCValue("Spring", "", bounds::kSpring)
                                   : fields::DCValue("Inertia", "", bounds::kInertia);
}

Single DCRowLength(const TY_DCData& dc, DCLinkKind kind)
{
    if (IsHornValueKind(kind))
        return 0;
    // The pintle beam counts as a stock kind, while the solepiece beam reaches the default of
    // BladeBeamOf.
    return IsStockBeamKind(kind) ? StockBeamOf(dc, kind).Length : BladeBeamOf(dc, kind).Length;
}

const Single& DCRowValue(const TY_DCData& dc, DCLinkKind kind)
{
    // The reference points into dc: it is valid only as long as dc is and shows later changes to
    // the record.
    if (IsHornValueKind(kind))
        return HornValueOf(dc, kind).Value;
    return IsStockBeamKind(kind) ? StockBeamOf(dc, kind).Inertia : BladeBeamOf(dc, kind).Inertia;
}

bool IsDCValueLinked(const TY_DCData& dc, DCLinkKind kind)
{
    // Decided before a record is read, so an isLink flag set on either solepiece record has no
    // effect here.
    if (kind == kLinkSoleBeam || kind == kLinkSolePintle)
        return false;
    if (IsHornValueKind(kind))
        return HornValueOf(dc, kind).isLink != 0;
    return (IsStockBeamKind(kind) ? StockBeamOf(dc, kind).isLink : BladeBeamOf(dc, kind).isLink) != 0;
}

bool IsDCValueDerived(const TY_DCData& dc, DCLinkKind kind)
{
    // The pintle beam is never linked but is a stock kind, so InertiaFromDiam alone can make it
    // derived. The solepiece beam fails both tests.
    return IsDCValueLinked(dc, kind) || (IsStockBeamKind(kind) && StockBeamOf(dc, kind).InertiaFromDiam != kFalse);
}
