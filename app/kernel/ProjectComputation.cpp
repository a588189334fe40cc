#include "kernel/ProjectComputation.h"

#include "HornSectionNumbers.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/RudderFileFormat.h"
#include "core/UiServices.h"
#include "kernel/BladePreparation.h"
#include "kernel/ComputationDriver.h"
#include "kernel/DCModelRows.h"
#include "kernel/PlateRebuild.h"

#include <algorithm>

namespace {

// A value as the file writes it (a zero put before a leading point), so that
// two values named differ as a save would write them.
QString WrittenText(Single value)
{
    QString text = QString::fromStdString(rudfile::PointForm(value)).trimmed();
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QStringLiteral("-.")))
        text.insert(text.indexOf(QLatin1Char('.')), QLatin1Char('0'));
    return text;
}

bool WrittenDifferently(Single before, Single after)
{
    return rudfile::ValueForm(before) != rudfile::ValueForm(after);
}

QString WithUnit(Single value, const QString& unit)
{
    return WrittenText(value) + QLatin1Char(' ') + unit;
}

const QString kComputationDoer = QStringLiteral("The computation");

QString Updated(const QString& doer, const QString& what, const QString& before, const QString& after)
{
    return QStringLiteral("%1 updated %2 from %3 to %4.").arg(doer, what, before, after);
}

QString Updated(const QString& what, const QString& before, const QString& after)
{
    return Updated(kComputationDoer, what, before, after);
}

QString YesNo(Boolean flag)
{
    return flag != kFalse ? QStringLiteral("YES") : QStringLiteral("NO");
}

// Whether a value that a section gives is linked to one.
bool IsLinkedToSection(const TY_DCData& dc, DCLinkKind kind)
{
    return (IsHornValueKind(kind) ? HornValueOf(dc, kind).isLink : BladeBeamOf(dc, kind).isLink) != kFalse;
}

void HornLeverUpdates(const TY_HornData& before, const TY_HornData& after, QStringList& lines)
{
    const int count = std::min(before.HornSectH.UBound(), after.HornSectH.UBound());
    for (int h = 1; h <= count; ++h) {
        const Single was = before.HornSectH(h).HornSecValue3;
        const Single is = after.HornSectH(h).HornSecValue3;
        if (WrittenDifferently(was, is))
            lines << Updated(QStringLiteral("the torsion lever of horn section S %1").arg(HornListPosition(after, h)),
                             WithUnit(was, QStringLiteral("m")), WithUnit(is, QStringLiteral("m")));
    }
}

}  // namespace

QStringList DCValueUpdates(const TY_DCData& before, const TY_DCData& after, Long rudderType, const QString& doer)
{
    QStringList lines;
    for (const DCModelRow& row : DCModelRows(rudderType)) {
        const QString name = row.valueName.isEmpty() ? row.frame + QStringLiteral(" inertia") : row.valueName;
        const QString unit = row.unit.isEmpty() ? QStringLiteral("cm4") : row.unit;
        const Single was = DCRowValue(before, row.kind);
        const Single is = DCRowValue(after, row.kind);
        if (WrittenDifferently(was, is))
            lines << Updated(doer, name, WithUnit(was, unit), WithUnit(is, unit));
        if (IsStockBeamKind(row.kind)) {
            const Single diameterWas = StockBeamOf(before, row.kind).Diam;
            const Single diameterIs = StockBeamOf(after, row.kind).Diam;
            if (WrittenDifferently(diameterWas, diameterIs))
                lines << Updated(doer, QStringLiteral("the diameter of ") + name,
                                 WithUnit(diameterWas, QStringLiteral("m")), WithUnit(diameterIs, QStringLiteral("m")));
        } else if (IsLinkedToSection(before, row.kind) && !IsLinkedToSection(after, row.kind)) {
            lines << QStringLiteral("%1 dropped the link of %2, which names no section.").arg(doer, name);
        }
    }
    return lines;
}

QStringList StoredValueUpdates(const TY_RudderData& before, const TY_RudderData& after)
{
    QStringList lines;
    if (before.NbPintles != after.NbPintles)
        lines << Updated(QStringLiteral("the number of pintles"), QString::number(before.NbPintles),
                         QString::number(after.NbPintles) + QStringLiteral(", the number of the rudder type"));
    lines << DCValueUpdates(before.DC, after.DC, after.eRudderType, kComputationDoer);
    HornLeverUpdates(before.Horn, after.Horn, lines);
    if (before.Coupling.Cone.WithKey != after.Coupling.Cone.WithKey)
        lines << Updated(QStringLiteral("the key of the cone coupling"), YesNo(before.Coupling.Cone.WithKey),
                         YesNo(after.Coupling.Cone.WithKey) + QStringLiteral(", as its lock key gives"));
    return lines;
}

void RunProjectComputation(TY_ResRudder& results)
{
    const TY_Rudder beforeRebuild = Project;
    // The run rebuilds the plates it checks: data that rebuild must drop are
    // told first. An open outline is left to the run, which asks once
    // whether to close it.
    bool rebuildRecorded = false;
    if (IsContourClosed(Project.RudderData.Blade.Contour.Nodes))
        RebuildProjectPlates(QStringLiteral("Undo after this computation also gives back the values it updates."),
                             &rebuildRecorded);
    const TY_Rudder before = Project;
    RunComputation(Project.ShipData, Project.RudderData, results);
    const QStringList updates = StoredValueUpdates(before.RudderData, Project.RudderData);
    if (updates.isEmpty())
        return;
    for (const QString& line : updates)
        Ui().PostErrorLine(line);
    // One Undo takes back the rebuild and the run together, as its warning
    // said.
    if (rebuildRecorded)
        DataChangedFrom(beforeRebuild, QString::fromLatin1(kRebuildAndRunUpdatesLabel));
    else
        DataChangedFrom(before, QString::fromLatin1(kRunUpdatesLabel));
    // The results are those of the values now stored.
    Ui().RefreshMenuButt4Results(results.StatusFlags(kFlagStockBeamModel), results.StatusFlags(kFlagPlating));
}
