#include "PlateRebuild.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/RudderFile.h"
#include "kernel/BladePreparation.h"

#include <utility>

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
    if (lost > 0)
        WarningBox(note.isEmpty() ? PlatesLostMessage(lost) : PlatesLostMessage(lost) + QStringLiteral("\r\r") + note);
    return lost;
}

QString PlatesLostMessage(int lost)
{
    const QString plates = lost == 1 ? QStringLiteral("1 plate") : QStringLiteral("%1 plates").arg(lost);
    return QStringLiteral(
               "Rebuilding the plates from the blade outline and the stiffeners dropped the thicknesses and "
               "reinforcements of %1. Undo brings them back.")
        .arg(plates);
}
