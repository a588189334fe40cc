#include "kernel/LinkedValues.h"

#include "core/HornFields.h"
#include "core/SameValue.h"
#include "core/MessageTexts.h"
#include "kernel/DCModelRows.h"
#include "kernel/DCSupportData.h"

#include <cmath>

namespace {

// Whether the value follows its source: a section value linked to a section
// (whether or not the list holds it), a stock beam's inertia taken from a
// diameter. The solepiece section gives nothing to follow.
bool FollowsSource(const TY_DCData& dc, DCLinkKind kind)
{
    if (!DerivesLinkedValue(kind))
        return false;
    if (IsStockBeamKind(kind))
        return StockBeamOf(dc, kind).InertiaFromDiam != kFalse;
    return (IsHornValueKind(kind) ? HornValueOf(dc, kind).isLink : BladeBeamOf(dc, kind).isLink) != kFalse;
}

// The section a section value names, where the list holds it; 0 otherwise.
Long ListedSection(const TY_RudderData& rudder, DCLinkKind kind)
{
    if (IsHornValueKind(kind)) {
        const Long section = HornValueOf(rudder.DC, kind).idSec;
        return rudder.Horn.HornSectH.InBounds(section) ? section : 0;
    }
    const Long section = BladeBeamOf(rudder.DC, kind).idSec;
    return rudder.Blade.Sections.InBounds(section) ? section : 0;
}

// What the source of the value gives, as a run computes with it: nothing
// where the value has no source (no diameter to take it from, a section
// the list does not hold) or a value of the source lies outside its range.
TY_LinkSource DeriveSource(const TY_RudderData& rudder, DCLinkKind kind)
{
    TY_LinkSource source;
    if (!DerivesLinkedValue(kind) || LinkSourceOutOfRange(rudder, kind))
        return source;
    LinkSourceValue given;
    if (IsStockBeamKind(kind)) {
        const TY_BeamStock& beam = StockBeamOf(rudder.DC, kind);
        if (beam.InertiaFromDiam == kFalse)
            return source;
        const bool stockDiameter = kind != kLinkSolePintle && beam.isLink != kFalse;
        given = SourceValueOf(rudder, kind, stockDiameter, beam.Diam, 0);
    } else {
        const Long section = ListedSection(rudder, kind);
        if (section == 0)
            return source;
        given = SourceValueOf(rudder, kind, false, 0, section);
    }
    source.Gives = kTrue;
    source.Fault = Integer(given.fault);
    source.Value = given.value;
    source.Diameter = given.diameter;
    return source;
}

// Whether the project can hold what the source gives as the value of the
// field: given without a word to the user, finite and within its range.
bool Holdable(const TY_LinkSource& source, const ValueField& field)
{
    return source.Gives != kFalse && LinkFault(source.Fault) == LinkFault::None && std::isfinite(source.Value)
           && field.range.Contains(source.Value);
}

// The stored row shows what the source gives: its value, and for a stock
// beam its diameter.
bool HoldsSourceValue(const TY_DCData& stored, const TY_LinkSource& source, DCLinkKind kind)
{
    if (source.Gives == kFalse || !IsSameLinkedValue(DCRowValue(stored, kind), source.Value))
        return false;
    return !IsStockBeamKind(kind) || IsSameComputedValue(StockBeamOf(stored, kind).Diam, source.Diameter);
}

void TakeSourceValue(TY_DCData& dc, const TY_LinkSource& source, DCLinkKind kind)
{
    const Single value = Single(source.Value);
    if (IsStockBeamKind(kind)) {
        StockBeamOf(dc, kind).Inertia = value;
        StockBeamOf(dc, kind).Diam = source.Diameter;
    } else if (IsHornValueKind(kind)) {
        HornValueOf(dc, kind).Value = value;
    } else {
        BladeBeamOf(dc, kind).Inertia = value;
    }
}

bool ShowsValue(const DCModelRow& row)
{
    return !row.valueName.isEmpty();
}

// A value that follows its source takes what the source gives where the
// project can hold it.
void TakeSourceValue(TY_Rudder& project, const DCModelRow& row, HeldValue form)
{
    TY_DCData& dc = project.RudderData.DC;
    const TY_LinkSource& source = project.LinkSources(row.kind);
    if (!ShowsValue(row) || !FollowsSource(dc, row.kind) || !Holdable(source, row.valueField))
        return;
    if (form == HeldValue::UpToDate && HoldsSourceValue(dc, source, row.kind))
        return;
    TakeSourceValue(dc, source, row.kind);
}

// Whether the records of the row's value differ.
bool RowRecordsDiffer(const TY_DCData& a, const TY_DCData& b, DCLinkKind kind)
{
    if (IsStockBeamKind(kind))
        return StockBeamOf(a, kind) != StockBeamOf(b, kind);
    if (IsHornValueKind(kind))
        return HornValueOf(a, kind) != HornValueOf(b, kind);
    return BladeBeamOf(a, kind) != BladeBeamOf(b, kind);
}

// Why the value does not follow what its source gives, as the opening, an
// edit and a run name it.
QString UnderivedText(const TY_RudderData& rudder, const DCModelRow& row, const TY_LinkSource& source)
{
    const QString name = FieldName(row.valueField);
    const QString from = LinkSourceName(rudder, row.kind);
    switch (LinkFault(source.Fault)) {
    case LinkFault::NotCalculable:
        return MessageText(Message::kSourceNotCalculable).arg(name, from);
    case LinkFault::HornWithoutD:
        return MessageText(Message::kSourceWithoutValue).arg(name, from, FieldName(fields::kHornD));
    default:
        break;
    }
    const QString nearAnEnd = LinkSourceValueNearAnEnd(rudder, row.kind);
    const QString value = MessageNumber(source.Value) + QLatin1Char(' ') + QLatin1String(row.valueField.range.unit);
    return MessageText(Message::kSourceGivesOutOfRange)
        .arg(name, value, from,
             nearAnEnd.isEmpty() ? QString() : MessageText(Message::kSourceValueNearAnEnd).arg(nearAnEnd),
             row.valueField.range.Wording());
}

}  // namespace

bool IsSameLinkedValue(Single stored, double derived)
{
    return IsSameKeptValue(stored, derived, 0);
}

ValueOrigin LinkedValueOrigin(const TY_Rudder& project, DCLinkKind kind)
{
    const TY_RudderData& rudder = project.RudderData;
    const TY_LinkSource& source = project.LinkSources(kind);
    if (Holdable(source, DCValueField(rudder.eRudderType, kind)) && HoldsSourceValue(rudder.DC, source, kind))
        return ValueOrigin::Source;
    return FollowsSource(rudder.DC, kind) ? ValueOrigin::OutOfDate : ValueOrigin::User;
}

std::vector<DCLinkKind> OutOfDateLinkedValues(const TY_Rudder& project)
{
    std::vector<DCLinkKind> kinds;
    for (const DCModelRow& row : DCModelRows(project.RudderData.eRudderType))
        if (ShowsValue(row) && LinkedValueOrigin(project, row.kind) == ValueOrigin::OutOfDate)
            kinds.push_back(row.kind);
    return kinds;
}

void FollowLinkedValues(TY_Rudder& project, const TY_Rudder* before)
{
    TY_RudderData& rudder = project.RudderData;
    project.LinkSources = decltype(project.LinkSources){};
    const std::vector<DCModelRow>& rows = DCModelRows(rudder.eRudderType);
    for (const DCModelRow& row : rows)
        if (ShowsValue(row))
            project.LinkSources(row.kind) = DeriveSource(rudder, row.kind);
    if (!before || before->RudderData.eRudderType != rudder.eRudderType) {
        TakeSourceValues(project, HeldValue::UpToDate);
        return;
    }
    const TY_DCData linksWere = LinksOf(before->RudderData.DC, rudder.eRudderType);
    const TY_DCData links = LinksOf(rudder.DC, rudder.eRudderType);
    for (const DCModelRow& row : rows)
        if (before->LinkSources(row.kind) != project.LinkSources(row.kind)
            || RowRecordsDiffer(linksWere, links, row.kind))
            TakeSourceValue(project, row, HeldValue::UpToDate);
}

void TakeSourceValues(TY_Rudder& project, HeldValue form)
{
    for (const DCModelRow& row : DCModelRows(project.RudderData.eRudderType))
        TakeSourceValue(project, row, form);
}

TY_DCData LinksOf(const TY_DCData& dc, Long rudderType)
{
    TY_DCData links = dc;
    ClearFollowedValues(links, rudderType);
    for (int k = 1; k <= 3; ++k)
        links.BBlad(k).Length = 0;
    for (int k = 1; k <= 2; ++k)
        links.BStock(k).Length = 0;
    return links;
}

std::vector<OutOfRangeValue> UnderivedLinkedValues(const TY_Rudder& project)
{
    const TY_RudderData& rudder = project.RudderData;
    std::vector<OutOfRangeValue> found;
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
        if (!ShowsValue(row) || !FollowsSource(rudder.DC, row.kind))
            continue;
        // Where the project holds what the source gives, the range walk
        // checks the value itself; a value the project could hold but was
        // given back as a file held it is brought up to date before a run.
        const TY_LinkSource& source = project.LinkSources(row.kind);
        if (source.Gives == kFalse || HoldsSourceValue(rudder.DC, source, row.kind)
            || Holdable(source, row.valueField))
            continue;
        const double value = std::isfinite(source.Value) ? source.Value : 0;
        found.push_back(OutOfRangeValue{&row.valueField, &DCRowValue(rudder.DC, row.kind), value,
                                        FieldName(row.valueField), value, row.valueField.range.Wording(),
                                        UnderivedText(rudder, row, source)});
    }
    return found;
}

std::vector<OutOfRangeValue> ValuesARunRefuses(const TY_Rudder& project, BeamModel model)
{
    std::vector<OutOfRangeValue> refused = ValuesOutOfRange(project.ShipData, project.RudderData, model);
    const std::vector<OutOfRangeValue> underived = UnderivedLinkedValues(project);
    refused.insert(refused.end(), underived.begin(), underived.end());
    return refused;
}

void ClearFollowedValues(TY_DCData& dc, Long rudderType)
{
    TakeFollowedValues(dc, TY_DCData{}, rudderType);
}

void TakeFollowedValues(TY_DCData& dc, const TY_DCData& from, Long rudderType)
{
    for (const DCModelRow& row : DCModelRows(rudderType)) {
        const DCLinkKind kind = row.kind;
        if (!ShowsValue(row) || !FollowsSource(dc, kind))
            continue;
        if (IsStockBeamKind(kind)) {
            TY_BeamStock& beam = StockBeamOf(dc, kind);
            beam.Inertia = StockBeamOf(from, kind).Inertia;
            // The diameter follows the stock's where the beam is linked to
            // it; otherwise the user gave it.
            if (kind != kLinkSolePintle && beam.isLink != kFalse)
                beam.Diam = StockBeamOf(from, kind).Diam;
        } else if (IsHornValueKind(kind)) {
            HornValueOf(dc, kind).Value = HornValueOf(from, kind).Value;
        } else {
            BladeBeamOf(dc, kind).Inertia = BladeBeamOf(from, kind).Inertia;
        }
    }
}
