#include "PlateRebuild.h"

#include "core/DisplayState.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/RudderFile.h"
#include "core/UiServices.h"
#include "kernel/BladePreparation.h"
#include "kernel/BoundedValues.h"
#include "kernel/ProjectOpening.h"

#include <algorithm>
#include <utility>

namespace {

// Whether the plates were built from an outline, each holding its own. A
// file's plates held as it stores them (centroid and data alone, while the
// contour is open or after Undo gave them back) are not: they wait for the
// rebuild that matches them to the blade as it then is, so that the
// outline and stiffeners can be put back in several edits first.
bool PlatesBuiltFromOutline(const ZArray<TY_Plate>& plates)
{
    return std::all_of(plates.begin(), plates.end(), [](const TY_Plate& plate) { return plate.Polygon.IsDim(); });
}

// "1 plate", "6 plates".
QString PlateCountText(int count)
{
    return count == 1 ? QStringLiteral("1 plate") : QStringLiteral("%1 plates").arg(count);
}

// The project's rudder data with the plates rebuilt, and what the rebuild
// changed beyond what derives from the blade.
struct RebuiltPlates {
    TY_RudderData rudder;
    int lost = 0;         // plates whose data were dropped
    bool closed = false;  // the outline closed at the user's word
};

// The rebuild on a copy of the project's rudder data. While a value the
// plates are cut from lies outside its range, nothing is rebuilt: the plates
// wait for its correction, as the run refuses to start until then.
RebuiltPlates RebuildOnCopy()
{
    RebuiltPlates rebuilt{Project.RudderData};
    if (BladeGeometryOutOfRange(rebuilt.rudder.Blade))
        return rebuilt;
    rebuilt.lost = PrepareStaleBlade(rebuilt.rudder);
    // Closing the outline adds its first node once more at its end.
    rebuilt.closed =
        rebuilt.rudder.Blade.Contour.Nodes.UBound() != Project.RudderData.Blade.Contour.Nodes.UBound();
    return rebuilt;
}

// Makes the rebuild the project's: an undo step when it dropped plate data
// or closed the outline. Returns whether it recorded one.
bool TakeRebuiltPlates(RebuiltPlates&& rebuilt)
{
    if (rebuilt.lost > 0)
        DataChanged(QString::fromLatin1(kPlatesRebuiltLabel));
    else if (rebuilt.closed)
        DataChanged(QString::fromLatin1(kContourClosedLabel));
    Project.RudderData = std::move(rebuilt.rudder);
    return rebuilt.lost > 0 || rebuilt.closed;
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

void CommitBladeGeometry(TY_RudderData edited, const QString& label)
{
    const bool follow = IsContourClosed(edited.Blade.Contour.Nodes) && PlatesBuiltFromOutline(edited.Blade.Plates);
    int lost = 0;
    if (follow) {
        lost = PrepareBladeForUse(edited);
    } else {
        // The cut lines follow every edit: drawings show them as stored.
        ComputeCutLines(edited.Blade);
        edited.Blade.PlatesFitBlade = false;
    }
    DataChanged(label);
    Project.RudderData = std::move(edited);
    if (lost > 0)
        WarningBox(PlatesLostMessage(lost)
                   + QStringLiteral(" Undo brings them back, with the outline and stiffeners as they were before "
                                    "this change."));
}

int RebuildProjectPlates(const QString& note, bool* stepRecorded)
{
    RebuiltPlates rebuilt = RebuildOnCopy();
    const int lost = rebuilt.lost;
    const bool recorded = TakeRebuiltPlates(std::move(rebuilt));
    if (stepRecorded)
        *stepRecorded = recorded;
    if (lost == 0)
        return 0;
    QString message = PlatesLostMessage(lost) + PlatesKeptRemedy();
    if (!note.isEmpty())
        message += QStringLiteral("\r\r") + note;
    WarningBox(message);
    return lost;
}

bool RebuildPlatesForSave(const QString& file)
{
    const bool wasUpToDate = PlatesUpToDate();
    RebuiltPlates rebuilt = RebuildOnCopy();
    int lost = rebuilt.lost;
    ZArray<TY_Plate> stored;
    if (!file.isEmpty() && ReadStoredPlates(file, stored))
        lost = std::max(lost, PlateDataLostToFile(stored, rebuilt.rudder.Blade.Plates));
    if (lost > 0) {
        const QString question =
            QStringLiteral("Saving writes the plates without the thicknesses and reinforcements of %1, which no "
                           "longer fit the blade outline and stiffeners.\r\rSave the plates without these data?")
                .arg(PlateCountText(lost));
        if (Ui().MessageBox(question, ApplicationTitle(), MsgButtons::YesNo, MsgIcon::Exclamation)
            != MsgAnswer::Yes) {
            SetPlatesUpToDate(wasUpToDate);
            return false;
        }
    }
    TakeRebuiltPlates(std::move(rebuilt));
    return true;
}

QString PlatesLostMessage(int lost)
{
    return QStringLiteral(
               "Rebuilding the plates from the blade outline and the stiffeners dropped the thicknesses and "
               "reinforcements of %1.")
        .arg(PlateCountText(lost));
}

QString PlatesKeptRemedy()
{
    return QStringLiteral(
        " Undo brings them back: they keep their data once the outline and stiffeners are as they were when "
        "these plates were made.");
}
