#include "kernel/ProjectComputation.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/ComputationDriver.h"
#include "kernel/PlateRebuild.h"
#include "kernel/ProjectRecompute.h"
#include "kernel/ValueUpdates.h"

namespace {

// Brings up to date the derived values a data file keeps that an Undo gave
// back as a file held them; the lines that name each one changed.
QStringList TakeKeptValuesUpToDate()
{
    TY_Rudder updated = Project;
    DeriveKeptData(updated);
    const QStringList lines =
        KeptValueUpdates(Project.RudderData, updated.RudderData, MessageText(Message::kTheComputation));
    if (updated == Project)
        return lines;
    ProgramChangedFrom(Project, QString::fromLatin1(kRunUpdatesLabel));
    Project = updated;
    return lines;
}

}  // namespace

void RunProjectComputation(TY_ResRudder& results)
{
    RebuildProjectPlates(MessageText(Message::kComputationUndoNote));
    const QStringList updates = TakeKeptValuesUpToDate();
    RunComputation(Project, results);
    // Told after the run, which starts with an empty error list.
    for (const QString& line : updates)
        Ui().PostErrorLine(line);
}
