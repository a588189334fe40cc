/*
 * Keeps a single undo step and the window's texts in line with the global Project. Recorded
 * changes end in RecordStep, which fills the slot and then refreshes the window through Ui();
 * UndoDataChange copies the slot back. UndoPromised decides whether a program step replaces the
 * slot or joins it: PromiseUndo can set it, and a user change or an undo clears it.
 */
#include "DisplayState.h"

#include "CodeTables.h"
#include "GeneralTools.h"
#include "Globals.h"
#include "Messages.h"
#include "UiServices.h"

#include <algorithm>

namespace {

struct RuleSetEdition {
    const char* name;
    const char* edition;
};

// By rule set code.
constexpr RuleSetEdition kRuleSetEditions[codes::kRuleSetCount] = {
    {"Zarn Rules for Steel Ships", "July 2021"},
    {"Zarn Rules for Inland Vessels", "June 2021"},
    {"CSR for Bulk Carriers", "July 2012*"},
    {"Zarn Rules for Yachts KT208", "June 2021"},
};

// The slot takes before, unless it is kept (null) for a step that joins the
// one it holds.
void RecordStep(const TY_Rudder* before, const QString& label)
{
    // The state is set before the refreshes because MainCaption reads IsModified and
    // UndoMenuCaption reads UndoLabel.
    IsModified = kTrue;
    UndoLabel = label;
    if (before)
        UndoCopy = *before;
    Ui().RefreshMenuButt4Results(kFalse, kFalse);
    Ui().RefreshCaption();
    Ui().RefreshUndoMenu();
}

// "Blade contour closed" joined by "Plates rebuilt": "Blade contour closed
// and plates rebuilt".
QString JoinedLabel(const QString& promised, const QString& next)
{
    // A step already named, in whatever case, is not added again, so repeated rebuilds do not
    // lengthen the label.
    if (next.isEmpty() || promised.contains(next, Qt::CaseInsensitive))
        return promised;
    return promised + QStringLiteral(" and ") + next.left(1).toLower() + next.mid(1);
}

}  // namespace

void DataChanged(const QString& label)
{
    // Project is copied during this call, so it must come before the edit; afterwards the slot
    // would hold the changed data.
    DataChangedFrom(Project, label);
}

void DataChangedFrom(const TY_Rudder& before, const QString& label)
{
    UndoPromised = false;
    RecordStep(&before, label);
}

void ProgramChangedFrom(const TY_Rudder& before, const QString& label)
{
    // The promise stays set here, so several program steps in a row can join the same slot.
    if (UndoPromised && !UndoLabel.isEmpty())
        RecordStep(nullptr, JoinedLabel(UndoLabel, label));
    else
        RecordStep(&before, label);
}

void PromiseUndo()
{
    UndoPromised = !UndoLabel.isEmpty();
}

void UndoDataChange()
{
    Project = UndoCopy;
    UndoLabel.clear();
    UndoPromised = false;
    // The project put back may have another rule set than the one just replaced.
    SetRuleFlags(Project.ShipData.RuleSet);
    Ui().RefreshCaption();
    Ui().RefreshUndoMenu();
}

QString UndoMenuCaption()
{
    return QStringLiteral("Undo ") + UndoLabel;
}

QString MainCaption()
{
    QString caption = ApplicationTitle() + QStringLiteral(" - ") + FileNameOfPath(PathSettings.CurrentDB);
    const QString shipName = QString::fromStdU16String(TextOf(Project.ShipData.ShipName));
    if (!shipName.isEmpty())
        caption += QStringLiteral(" - ") + shipName;
    if (IsModified)
        caption += QStringLiteral(" *");
    return caption + QString(30, QLatin1Char(' ')) + RuleSetLabel(Project.ShipData.RuleSet, 0);
}

QString RuleSetLabel(Long ruleSet, Integer mode)
{
    const bool known = codes::IsKnownRuleSet(ruleSet);
    if (mode == 0)
        return (known ? QString::fromLatin1(kRuleSetEditions[ruleSet].name).toUpper() : QString())
               + QStringLiteral(" SELECTED");
    if (!known)
        return QString();
    return QString::fromLatin1(kRuleSetEditions[ruleSet].name) + kCarriageReturn
           + QString::fromLatin1(kRuleSetEditions[ruleSet].edition);
}

Single DrawingHeight(const TY_ShipData& ship)
{
    // With a stored height of 3, a length of 100 gives 5; with no height and a length of 30, the 2
    // m minimum wins over 1.5.
    return std::max({ship.GrHeight, ship.Length / 20, 2.0f});
}
