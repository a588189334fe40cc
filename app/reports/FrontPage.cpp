#include "FrontPage.h"

#include "PageFlow.h"
#include "ProgramLogo.h"
#include "TextPrimitives.h"

#include "core/DisplayNames.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/RudderIni.h"

#include <QRectF>

namespace {

constexpr double kLogoWidthCm = 2.4;

void PrintLogo(PrintTarget& target)
{
    const double height = kLogoWidthCm / LogoAspectRatio();
    const double x = (target.RightEdge() - kLogoWidthCm) / 2;
    DrawLogo(target.Painter(), QRectF(target.ToDevice(x, 0), target.ToDevice(x + kLogoWidthCm, height)));
    RestorePrinterState(target);
}

} // namespace

void PrintFrontPage(PrintTarget& target, const TY_Rudder& project, const TY_PrintSettings& settings, bool data)
{
    if (target.IsActive())
        PrintLogo(target);

    target.CurrentY = target.ScaleHeight() / 2 - 4 * target.LineHeight();
    PrintPlainTitle(target, StripExtension(QString::fromLatin1(kSettingsFileName)).toUpper(), std::nullopt, 8);
    target.EndLine();
    PrintTitle(target, data ? QStringLiteral(" - DATA -") : QStringLiteral(" - RESULTS -"), std::nullopt, 3);
    target.EndLine();
    target.EndLine();
    PrintPlainTitle(target, QStringLiteral("Ship Name:    ") + RecordText(project.ShipData.ShipName).trimmed(),
                    std::nullopt, 2);

    // What the user typed prints as typed.
    target.CurrentY = target.ScaleHeight() - 5 * target.LineHeight();
    PrintPlainTitle(target, QStringLiteral("User: ") + settings.User, std::nullopt, 0);
    if (!settings.LastLogin.isEmpty())
        PrintPlainTitle(target, QStringLiteral("Login: ") + settings.LastLogin, std::nullopt, 0);
    PrintPlainTitle(target, QStringLiteral("Organisation: ") + settings.Organisation, std::nullopt, 0);
    PrintPlainTitle(target, QStringLiteral("File: ") + PathSettings.CurrentDB.trimmed(), std::nullopt, 0);
}
