#include "kernel/ProjectCommit.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/UiServices.h"
#include "kernel/LinkedValues.h"
#include "core/MessageTexts.h"
#include "kernel/ProjectRecompute.h"
#include "kernel/ValueUpdates.h"

#include <algorithm>
#include <utility>

namespace {

// The linked values the change left out of date because their sources now
// give none the project can hold, each named with what it keeps.
QStringList NewlyUnderived(const TY_Rudder& before, const TY_Rudder& after)
{
    const std::vector<OutOfRangeValue> were = UnderivedLinkedValues(before);
    QStringList lines;
    for (const OutOfRangeValue& value : UnderivedLinkedValues(after)) {
        const bool isNew = std::none_of(were.begin(), were.end(),
                                       [&value](const OutOfRangeValue& was) { return was.text == value.text; });
        if (isNew)
            lines << value.text
                         + MessageText(Message::kKeptUntilSourceCorrected)
                               .arg(MessageNumber(*static_cast<const Single*>(value.place)) + QLatin1Char(' ')
                                    + QLatin1String(value.description->range.unit));
    }
    return lines;
}

}  // namespace

void CommitProjectChange(TY_Rudder changed, const QString& label)
{
    // The values the edit itself set are not named as followed.
    const TY_DCData edited = changed.RudderData.DC;
    const RecomputeReport report = RecomputeDerived(changed, &Project);
    const QStringList followed =
        DCValueUpdates(edited, changed.RudderData.DC, changed.RudderData.eRudderType, MessageText(Message::kThisEdit))
        + NewlyUnderived(Project, changed);
    const TY_Rudder before = Project;
    // Assigned, not moved: the lists that keep their length keep their
    // memory, and what refers to an element of one stays valid.
    Project = changed;
    SetRuleFlags(Project.ShipData.RuleSet);
    // The caption and the Undo item, refreshed with the step, show the
    // project as changed.
    DataChangedFrom(before, label);
    for (const QString& line : followed)
        Ui().PostErrorLine(line);
    if (report.platesLost > 0) {
        WarningBox(PlatesLostMessage(report.platesLost) + MessageText(Message::kPlatesBackByUndo));
        PromiseUndo();
    }
}

void CommitRudderChange(TY_RudderData changed, const QString& label)
{
    TY_Rudder project = Project;
    project.RudderData = std::move(changed);
    CommitProjectChange(std::move(project), label);
}

void UndoProjectChange()
{
    UndoDataChange();
}

QString PlatesLostMessage(int lost)
{
    const QString plates = lost == 1 ? MessageText(Message::kOnePlate) : MessageText(Message::kPlates).arg(lost);
    return MessageText(Message::kPlatesLost).arg(plates);
}
