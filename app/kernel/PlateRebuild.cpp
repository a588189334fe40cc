#include "kernel/PlateRebuild.h"

#include "core/DisplayState.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/RudderFile.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/BladePreparation.h"
#include "kernel/BoundedValues.h"
#include "kernel/ProjectCommit.h"
#include "kernel/ProjectRecompute.h"

#include <algorithm>
#include <utility>

namespace {

// "1 plate", "6 plates".
QString PlateCountText(int count)
{
    return count == 1 ? MessageText(Message::kOnePlate) : MessageText(Message::kPlates).arg(count);
}

// The project with the plates rebuilt, and what the rebuild changed beyond
// what derives from the blade.
struct RebuiltPlates {
    TY_Rudder project;
    int lost = 0;         // plates whose data were dropped
    bool closed = false;  // the outline closed at the user's word
};

// The rebuild on a copy of the project. While a value the plates are cut
// from lies outside its range, nothing is rebuilt: the plates wait for its
// correction, as the run refuses to start until then.
RebuiltPlates RebuildOnCopy()
{
    RebuiltPlates rebuilt{Project};
    TY_RudderData& rudder = rebuilt.project.RudderData;
    if (BladeDataCurrent(rudder) || BladeGeometryOutOfRange(rudder.Blade))
        return rebuilt;
    CheckContourClosed(rudder.Blade.Contour.Nodes, rudder.IsBladeClosed);
    rebuilt.closed = rudder.Blade.Contour.Nodes != Project.RudderData.Blade.Contour.Nodes;
    rebuilt.lost = RecomputeDerived(rebuilt.project, &Project, WaitingPlates::Rebuild).platesLost;
    return rebuilt;
}

// Makes the rebuild the project's: a step of the program's own when it
// dropped plate data or closed the outline.
void TakeRebuiltPlates(RebuiltPlates&& rebuilt)
{
    if (rebuilt.lost > 0)
        ProgramChangedFrom(Project, QString::fromLatin1(kPlatesRebuiltLabel));
    else if (rebuilt.closed)
        ProgramChangedFrom(Project, QString::fromLatin1(kContourClosedLabel));
    Project = rebuilt.project;
}

// How many plates of the file, with data, the plates to be written lose:
// none of these is rebuilt as that plate or holds its centroid alone.
// Plates held as a file stores them are written as they are.
int PlateDataLostToFile(const ZArray<TY_Plate>& stored, const ZArray<TY_Plate>& written)
{
    if (!PlatesBuiltFromOutline(written))
        return 0;
    ZArray<TY_Plate> matched = written;
    return CarryZoneData(matched, stored);
}

}  // namespace

int RebuildProjectPlates()
{
    RebuiltPlates rebuilt = RebuildOnCopy();
    const int lost = rebuilt.lost;
    TakeRebuiltPlates(std::move(rebuilt));
    if (lost == 0)
        return 0;
    WarningBox(PlatesLostMessage(lost) + PlatesKeptRemedy());
    PromiseUndo();
    return lost;
}

bool RebuildPlatesForSave(const QString& file)
{
    RebuiltPlates rebuilt = RebuildOnCopy();
    int lost = rebuilt.lost;
    ZArray<TY_Plate> stored;
    if (!file.isEmpty() && ReadStoredPlates(file, stored))
        lost = std::max(lost, PlateDataLostToFile(stored, rebuilt.project.RudderData.Blade.Plates));
    if (lost > 0) {
        const QString question = MessageText(Message::kSavePlatesWithoutData).arg(PlateCountText(lost));
        if (Ui().MessageBox(question, ApplicationTitle(), MsgButtons::YesNo, MsgIcon::Exclamation)
            != MsgAnswer::Yes)
            return false;
    }
    TakeRebuiltPlates(std::move(rebuilt));
    return true;
}

QString PlatesKeptRemedy()
{
    return MessageText(Message::kPlatesKeptRemedy);
}
