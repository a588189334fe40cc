#include "kernel/ProjectComputation.h"

#include "HornSectionNumbers.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/RudderFile.h"
#include "core/SameValue.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/BladePreparation.h"
#include "kernel/ComputationDriver.h"
#include "kernel/DCModelRows.h"
#include "kernel/LinkedValues.h"
#include "kernel/PlateRebuild.h"
#include "kernel/ProjectCommit.h"
#include "kernel/ProjectRecompute.h"
#include "kernel/ValueUpdates.h"

#include <algorithm>
#include <utility>

namespace {


void HornLeverUpdates(const TY_HornData& before, const TY_HornData& after, QStringList& lines)
{
    const int count = std::min(before.HornSectH.UBound(), after.HornSectH.UBound());
    for (int h = 1; h <= count; ++h) {
        const Single was = before.HornSectH(h).HornSecValue3;
        const Single is = after.HornSectH(h).HornSecValue3;
        if (WrittenDifferently(was, is))
            lines << UpdatedLine(MessageText(Message::kTheComputation),
                                 MessageText(Message::kTorsionLever).arg(HornListPosition(after, h)),
                                 WrittenWithUnit(was, QStringLiteral("m")), WrittenWithUnit(is, QStringLiteral("m")));
    }
}

// The value of a row of the beam model that the run derived from its
// source, with the link the run dropped when it named no section.
void TakeRunValue(TY_DCData& dc, const TY_DCData& ran, DCLinkKind kind)
{
    if (IsStockBeamKind(kind)) {
        TY_BeamStock& beam = StockBeamOf(dc, kind);
        const TY_BeamStock& derived = StockBeamOf(ran, kind);
        if (beam.InertiaFromDiam == kFalse)
            return;
        if (!IsSameLinkedValue(beam.Inertia, derived.Inertia))
            beam.Inertia = derived.Inertia;
        if (!IsSameComputedValue(beam.Diam, derived.Diam))
            beam.Diam = derived.Diam;
        return;
    }
    auto take = [](auto& link, const auto& derived, auto value) {
        if (link.isLink == kFalse)
            return;
        link.isLink = derived.isLink;
        if (!IsSameLinkedValue(link.*value, derived.*value))
            link.*value = derived.*value;
    };
    if (IsHornValueKind(kind))
        take(HornValueOf(dc, kind), HornValueOf(ran, kind), &TY_BeamLink::Value);
    else
        take(BladeBeamOf(dc, kind), BladeBeamOf(ran, kind), &TY_BeamBlade::Inertia);
}

// The program's project takes what the run closed: the outline, and the
// data derived from it.
void TakeClosedOutline(TY_Rudder& project, const TY_RudderData& ran, int& lost)
{
    if (ran.Blade.Contour.Nodes == project.RudderData.Blade.Contour.Nodes)
        return;
    const TY_Rudder before = project;
    project.RudderData.Blade.Contour.Nodes = ran.Blade.Contour.Nodes;
    lost = RecomputeDerived(project, &before, WaitingPlates::Rebuild).platesLost;
}

// "Blade contour closed", "Values updated by the computation", or both.
QString RunStepLabel(bool closed, bool updated)
{
    const QString updates = QString::fromLatin1(kRunUpdatesLabel);
    if (!closed)
        return updates;
    const QString closing = QString::fromLatin1(kContourClosedLabel);
    return updated ? closing + QStringLiteral(" and ") + updates.toLower() : closing;
}

}  // namespace

TY_RudderData WithRunUpdates(const TY_RudderData& project, const TY_RudderData& ran)
{
    TY_RudderData updated = project;
    updated.NbPintles = ran.NbPintles;
    updated.Coupling.Cone.WithKey = ran.Coupling.Cone.WithKey;
    for (const DCModelRow& row : DCModelRows(updated.eRudderType))
        if (!row.valueName.isEmpty())
            TakeRunValue(updated.DC, ran.DC, row.kind);
    const int count = std::min(updated.Horn.HornSectH.UBound(), ran.Horn.HornSectH.UBound());
    for (int h = 1; h <= count; ++h) {
        Single& lever = updated.Horn.HornSectH(h).HornSecValue3;
        const Single derived = ran.Horn.HornSectH(h).HornSecValue3;
        if (!IsSameComputedValue(lever, derived))
            lever = derived;
    }
    return updated;
}

QStringList StoredValueUpdates(const TY_RudderData& before, const TY_RudderData& after)
{
    QStringList lines = KeptValueUpdates(before, after, MessageText(Message::kTheComputation));
    HornLeverUpdates(before.Horn, after.Horn, lines);
    return lines;
}

void RunProjectComputation(TY_ResRudder& results)
{
    // The run relies on the plates: data their rebuild must drop are told
    // first. An open outline is left to the run, which asks once whether to
    // close it.
    if (IsContourClosed(Project.RudderData.Blade.Contour.Nodes))
        RebuildProjectPlates(MessageText(Message::kComputationUndoNote));
    TY_Rudder ran = Project;
    RunComputation(ran.ShipData, ran.RudderData, results);

    TY_Rudder updated = Project;
    int lost = 0;
    TakeClosedOutline(updated, ran.RudderData, lost);
    const bool closed = updated.RudderData.Blade.Contour.Nodes != Project.RudderData.Blade.Contour.Nodes;
    updated.RudderData = WithRunUpdates(updated.RudderData, ran.RudderData);
    const QStringList updates = StoredValueUpdates(Project.RudderData, updated.RudderData);
    if (updates.isEmpty() && !closed)
        return;
    for (const QString& line : updates)
        Ui().PostErrorLine(line);
    ProgramChangedFrom(Project, RunStepLabel(closed, !updates.isEmpty()));
    Project = updated;
    if (lost > 0) {
        WarningBox(PlatesLostMessage(lost) + PlatesKeptRemedy());
        PromiseUndo();
    }
    // The results are those of the values now stored.
    Ui().RefreshMenuButt4Results(results.StatusFlags(kFlagStockBeamModel), results.StatusFlags(kFlagPlating));
}
