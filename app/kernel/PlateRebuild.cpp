#include "PlateRebuild.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/RudderFile.h"
#include "kernel/BladePreparation.h"

#include <algorithm>
#include <utility>

namespace {

// Whether the plates were built from an outline, each holding its own. A
// file's plates held as it stores them (centroid and data alone, while the
// contour is open or after Undo gave them back) are not: they wait for the
// rebuild that matches them to the blade as it then is, so that the
// outline and stiffeners can be put back in several edits first.
bool PlatesBuiltFromOutline(const TY_Blade& blade)
{
    return std::all_of(blade.Plates.begin(), blade.Plates.end(),
                       [](const TY_Plate& plate) { return plate.Polygon.IsDim(); });
}

}  // namespace

void CommitBladeGeometry(TY_RudderData edited, const QString& label)
{
    const bool follow = IsContourClosed(edited.Blade.Contour.Nodes) && PlatesBuiltFromOutline(edited.Blade);
    const int lost = follow ? PrepareBladeForUse(edited) : 0;
    DataChanged(label);
    Project.RudderData = std::move(edited);
    SetPlatesUpToDate(follow);
    if (lost > 0)
        WarningBox(PlatesLostMessage(lost)
                   + QStringLiteral(" Undo brings them back, with the outline and stiffeners as they were before "
                                    "this change."));
}

int RebuildProjectPlates(const QString& note)
{
    TY_RudderData rebuilt = Project.RudderData;
    const int lost = PrepareBladeForUse(rebuilt);
    // Closing the outline adds its first node once more at its end.
    const bool closed = rebuilt.Blade.Contour.Nodes.UBound() != Project.RudderData.Blade.Contour.Nodes.UBound();
    if (lost > 0)
        DataChanged(QString::fromLatin1(kPlatesRebuiltLabel));
    else if (closed)
        DataChanged(QString::fromLatin1(kContourClosedLabel));
    Project.RudderData = std::move(rebuilt);
    if (lost == 0)
        return 0;
    QString message = PlatesLostMessage(lost) + PlatesKeptRemedy();
    if (!note.isEmpty())
        message += QStringLiteral("\r\r") + note;
    WarningBox(message);
    return lost;
}

QString PlatesLostMessage(int lost)
{
    const QString plates = lost == 1 ? QStringLiteral("1 plate") : QStringLiteral("%1 plates").arg(lost);
    return QStringLiteral(
               "Rebuilding the plates from the blade outline and the stiffeners dropped the thicknesses and "
               "reinforcements of %1.")
        .arg(plates);
}

QString PlatesKeptRemedy()
{
    return QStringLiteral(
        " Undo brings them back: they keep their data once the outline and stiffeners are as they were when "
        "these plates were made.");
}
