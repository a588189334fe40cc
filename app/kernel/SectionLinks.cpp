#include "SectionLinks.h"

#include "core/Globals.h"
#include "core/RudderFileFormat.h"
#include "core/UiServices.h"
#include "kernel/BoundedValues.h"
#include "kernel/DCLinkEdits.h"
#include "kernel/DCModelRows.h"
#include "kernel/ProjectComputation.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename Link>
void RenumberLink(Integer deleted, Link& link)
{
    if (link.idSec == deleted) {
        link.idSec = 0;
        link.isLink = kFalse;
    } else if (link.idSec > deleted) {
        link.idSec = std::max<Long>(0, link.idSec - 1);
    }
}

// Stands in for the user's interface while the linked values are derived:
// a derivation that would report a fault or ask the user something (a horn
// section not calculable, a horn without its d) cannot be done here, and
// says so in `spoke`. The interface installed before comes back at the end.
class LinkDerivationUi : public UiServices {
public:
    LinkDerivationUi() : previous_(&Ui()) { InstallUi(this); }
    ~LinkDerivationUi() override { InstallUi(previous_); }
    LinkDerivationUi(const LinkDerivationUi&) = delete;
    LinkDerivationUi& operator=(const LinkDerivationUi&) = delete;

    MsgAnswer MessageBox(const QString&, const QString&, MsgButtons, MsgIcon) override
    {
        spoke = true;
        return MsgAnswer::Cancel;
    }
    std::optional<QString> PromptText(const QString&, const QString&, const QString&) override
    {
        spoke = true;
        return std::nullopt;
    }

    bool spoke = false;

protected:
    void AppendErrorLine(const QString&) override { spoke = true; }

private:
    UiServices* previous_;
};

// A value agrees with the one derived when the form shows the same whole
// number (the link wizard stores the one it shows) or the file writes the
// same digits (seven significant ones: a spring of 4.209814E+07 N/m).
bool SameValueShown(Single stored, Single derived)
{
    return std::round(stored) == std::round(derived) || rudfile::ValueForm(stored) == rudfile::ValueForm(derived);
}

// The row's fields that a link derives, as the form and the file show them.
bool ShowsAsDerived(const TY_DCData& stored, const TY_DCData& derived, DCLinkKind kind)
{
    if (!SameValueShown(DCRowValue(stored, kind), DCRowValue(derived, kind)))
        return false;
    if (IsStockBeamKind(kind))
        return rudfile::ValueForm(StockBeamOf(stored, kind).Diam) == rudfile::ValueForm(StockBeamOf(derived, kind).Diam);
    if (IsHornValueKind(kind))
        return HornValueOf(stored, kind).isLink == HornValueOf(derived, kind).isLink;
    return BladeBeamOf(stored, kind).isLink == BladeBeamOf(derived, kind).isLink;
}

void TakeDCRow(TY_DCData& target, const TY_DCData& source, DCLinkKind kind)
{
    if (IsStockBeamKind(kind))
        StockBeamOf(target, kind) = StockBeamOf(source, kind);
    else if (IsHornValueKind(kind))
        HornValueOf(target, kind) = HornValueOf(source, kind);
    else
        BladeBeamOf(target, kind) = BladeBeamOf(source, kind);
}

// Each value of the rudder type's model that its source gives as it now
// stands, derived as a run derives it.
struct LinkedValueState {
    DCLinkKind kind;
    bool derivable;  // the source gave it without a word to the user
    bool upToDate;   // the stored value shows as the derived one
};

std::vector<LinkedValueState> LinkedValueStates(const TY_RudderData& rudder, TY_DCData& derived)
{
    std::vector<LinkedValueState> states;
    TY_RudderData scratch = rudder;
    for (const DCModelRow& row : DCModelRows(rudder.eRudderType)) {
        if (row.valueName.isEmpty() || !DerivesLinkedValue(row.kind))
            continue;
        LinkDerivationUi quiet;
        UpdateDCLinkedValue(scratch, row.kind);
        states.push_back({row.kind, !quiet.spoke, ShowsAsDerived(rudder.DC, scratch.DC, row.kind)});
    }
    derived = scratch.DC;
    return states;
}

}  // namespace

void RenumberDCBladeSections(Integer deleted, TY_DCData& data)
{
    for (int i = 1; i <= 3; ++i)
        RenumberLink(deleted, data.BBlad(i));
}

void RenumberDCHornSections(Integer deleted, TY_DCData& data)
{
    for (TY_BeamLink* link : {&data.HornBeam, &data.J1h, &data.J2h, &data.Jth})
        RenumberLink(deleted, *link);
}

std::vector<DCLinkKind> OutOfDateLinkedValues(const TY_RudderData& rudder)
{
    TY_DCData derived;
    std::vector<DCLinkKind> kinds;
    for (const LinkedValueState& state : LinkedValueStates(rudder, derived))
        if (!state.upToDate || !state.derivable)
            kinds.push_back(state.kind);
    return kinds;
}

bool IsLinkedValueOutOfDate(const TY_RudderData& rudder, DCLinkKind kind)
{
    const std::vector<DCLinkKind> kinds = OutOfDateLinkedValues(rudder);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

QStringList FollowLinkedValues(TY_Rudder& project, const QString& doer)
{
    TY_RudderData& rudder = project.RudderData;
    if (!ValuesOutOfRange(project.ShipData, rudder).empty())
        return {};
    TY_DCData derived;
    TY_DCData followed = rudder.DC;
    for (const LinkedValueState& state : LinkedValueStates(rudder, derived))
        if (state.derivable && !state.upToDate)
            TakeDCRow(followed, derived, state.kind);
    const QStringList lines = DCValueUpdates(rudder.DC, followed, rudder.eRudderType, doer);
    rudder.DC = followed;
    return lines;
}

void FollowLinkedValuesOfEdit()
{
    for (const QString& line : FollowLinkedValues(Project, QStringLiteral("This edit")))
        Ui().PostErrorLine(line);
}
