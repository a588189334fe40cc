#include "kernel/LinkedValues.h"

#include "core/SameValue.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/DCModelRows.h"

#include <algorithm>
#include <cmath>

namespace {

// Stands in for the user's interface while a linked value is derived: a
// derivation that would report a fault or ask the user something (a horn
// section not calculable, a horn without its d) cannot be done here, and
// what it would say first is kept in `said`. The interface installed before
// comes back at the end.
class LinkDerivationUi : public UiServices {
public:
    LinkDerivationUi() : previous_(&Ui()) { InstallUi(this); }
    ~LinkDerivationUi() override { InstallUi(previous_); }
    LinkDerivationUi(const LinkDerivationUi&) = delete;
    LinkDerivationUi& operator=(const LinkDerivationUi&) = delete;

    MsgAnswer MessageBox(const QString& text, const QString&, MsgButtons, MsgIcon) override
    {
        Say(text);
        return MsgAnswer::Cancel;
    }
    std::optional<QString> PromptText(const QString& prompt, const QString&, const QString&) override
    {
        Say(prompt);
        return std::nullopt;
    }

    QString said;

protected:
    void AppendErrorLine(const QString& text) override { Say(text); }

private:
    void Say(const QString& text)
    {
        if (said.isEmpty())
            said = text.trimmed().isEmpty() ? MessageText(Message::kCannotBeDerived) : text.trimmed();
    }

    UiServices* previous_;
};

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

// The section a section value names, when the list holds it.
bool NamesListedSection(const TY_RudderData& rudder, DCLinkKind kind)
{
    if (IsHornValueKind(kind))
        return rudder.Horn.HornSectH.InBounds(HornValueOf(rudder.DC, kind).idSec);
    return rudder.Blade.Sections.InBounds(BladeBeamOf(rudder.DC, kind).idSec);
}

// What the source of a value gives, derived as a run derives it with the
// link kept: the row holding it, and what the derivation said to the user
// (empty where it said nothing).
struct Derivation {
    TY_DCData row;
    QString said;
};

// Nothing where nothing is derived: the value follows no source, or its
// source lies outside its range or names a section the list does not hold.
std::optional<Derivation> Derive(const TY_RudderData& rudder, DCLinkKind kind)
{
    if (!DerivesLinkedValue(kind) || LinkSourceOutOfRange(rudder, kind))
        return std::nullopt;
    TY_RudderData scratch = rudder;
    if (IsStockBeamKind(kind)) {
        if (StockBeamOf(rudder.DC, kind).InertiaFromDiam == kFalse)
            return std::nullopt;
    } else {
        if (!NamesListedSection(rudder, kind))
            return std::nullopt;
        if (IsHornValueKind(kind))
            HornValueOf(scratch.DC, kind).isLink = kTrue;
        else
            BladeBeamOf(scratch.DC, kind).isLink = kTrue;
    }
    LinkDerivationUi quiet;
    UpdateDCLinkedValue(scratch, kind);
    return Derivation{scratch.DC, quiet.said};
}

// A value the project can hold: derived without a word to the user, and
// finite.
bool IsUsable(const Derivation& derived, DCLinkKind kind)
{
    return derived.said.isEmpty() && std::isfinite(DCRowValue(derived.row, kind));
}

// The row with the value its source gives; nothing when the source gives
// none, or none the project can hold.
std::optional<TY_DCData> DerivedRow(const TY_RudderData& rudder, DCLinkKind kind)
{
    const std::optional<Derivation> derived = Derive(rudder, kind);
    if (!derived || !IsUsable(*derived, kind))
        return std::nullopt;
    return derived->row;
}

// The stored row shows what the derived one holds: its value, and for a
// stock beam its diameter.
bool HoldsDerived(const TY_DCData& stored, const TY_DCData& derived, DCLinkKind kind)
{
    if (!IsSameLinkedValue(DCRowValue(stored, kind), DCRowValue(derived, kind)))
        return false;
    return !IsStockBeamKind(kind) || IsSameComputedValue(StockBeamOf(stored, kind).Diam, StockBeamOf(derived, kind).Diam);
}

void TakeDerivedValue(TY_DCData& target, const TY_DCData& derived, DCLinkKind kind)
{
    if (IsStockBeamKind(kind)) {
        StockBeamOf(target, kind).Inertia = StockBeamOf(derived, kind).Inertia;
        StockBeamOf(target, kind).Diam = StockBeamOf(derived, kind).Diam;
    } else if (IsHornValueKind(kind)) {
        HornValueOf(target, kind).Value = HornValueOf(derived, kind).Value;
    } else {
        BladeBeamOf(target, kind).Inertia = BladeBeamOf(derived, kind).Inertia;
    }
}

bool ShowsValue(const DCModelRow& row)
{
    return !row.valueName.isEmpty();
}

}  // namespace

bool IsSameLinkedValue(Single stored, Single derived)
{
    return IsSameComputedValue(stored, derived) || stored == std::round(derived);
}

ValueOrigin LinkedValueOrigin(const TY_RudderData& rudder, DCLinkKind kind)
{
    const std::optional<TY_DCData> derived = DerivedRow(rudder, kind);
    if (derived && HoldsDerived(rudder.DC, *derived, kind))
        return ValueOrigin::Source;
    return FollowsSource(rudder.DC, kind) ? ValueOrigin::OutOfDate : ValueOrigin::User;
}

std::vector<DCLinkKind> OutOfDateLinkedValues(const TY_RudderData& rudder)
{
    std::vector<DCLinkKind> kinds;
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType))
        if (ShowsValue(row) && LinkedValueOrigin(rudder, row.kind) == ValueOrigin::OutOfDate)
            kinds.push_back(row.kind);
    return kinds;
}

void FollowLinkedValues(TY_RudderData& rudder)
{
    TY_DCData followed = rudder.DC;
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
        if (!ShowsValue(row) || !FollowsSource(rudder.DC, row.kind))
            continue;
        const std::optional<TY_DCData> derived = DerivedRow(rudder, row.kind);
        if (derived && !HoldsDerived(rudder.DC, *derived, row.kind))
            TakeDerivedValue(followed, *derived, row.kind);
    }
    rudder.DC = followed;
}

std::vector<OutOfRangeValue> UnderivedLinkedValuesOutOfRange(const TY_RudderData& rudder)
{
    std::vector<OutOfRangeValue> found;
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
        if (!ShowsValue(row) || !FollowsSource(rudder.DC, row.kind))
            continue;
        const std::optional<Derivation> derived = Derive(rudder, row.kind);
        // Where the project holds what a run computes with, the range walk
        // checks the value itself.
        if (!derived || HoldsDerived(rudder.DC, derived->row, row.kind))
            continue;
        const double value = DCRowValue(derived->row, row.kind);
        if (std::optional<OutOfRangeValue> outside = DerivedValueOutOfRange(rudder, row, value, derived->said))
            found.push_back(std::move(*outside));
    }
    return found;
}

std::vector<OutOfRangeValue> ValuesARunRefuses(const TY_ShipData& ship, const TY_RudderData& rudder)
{
    std::vector<OutOfRangeValue> refused = ValuesOutOfRange(ship, rudder);
    const std::vector<OutOfRangeValue> derived = UnderivedLinkedValuesOutOfRange(rudder);
    refused.insert(refused.end(), derived.begin(), derived.end());
    return refused;
}

void ClearFollowedValues(TY_DCData& dc, Long rudderType)
{
    for (const DCModelRow& row : DCModelRows(rudderType)) {
        const DCLinkKind kind = row.kind;
        if (!ShowsValue(row) || !FollowsSource(dc, kind))
            continue;
        if (IsStockBeamKind(kind)) {
            TY_BeamStock& beam = StockBeamOf(dc, kind);
            beam.Inertia = 0;
            // The diameter follows the stock's where the beam is linked to
            // it; otherwise the user gave it.
            if (kind != kLinkSolePintle && beam.isLink != kFalse)
                beam.Diam = 0;
        } else if (IsHornValueKind(kind)) {
            HornValueOf(dc, kind).Value = 0;
        } else {
            BladeBeamOf(dc, kind).Inertia = 0;
        }
    }
}
