/*
 * Prints one page from places fixed on it rather than as a running flow: the logo at the top edge,
 * the titles from just above the middle, and the foot texts measured first and then set against
 * the bottom. Logo, titles and foot each get a position of their own, so none of them pushes
 * another down.
 */
#include "FrontPage.h"

#include "PageFlow.h"
#include "ProgramLogo.h"
#include "TextPrimitives.h"

#include "core/DisplayNames.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/RudderIni.h"

#include <QRectF>
#include <QStringList>

#include <algorithm>

namespace {

constexpr double kLogoWidthCm = 2.4;

void PrintLogo(PrintTarget& target)
{
    const double height = kLogoWidthCm / LogoAspectRatio();
    const double x = (target.RightEdge() - kLogoWidthCm) / 2;
    DrawLogo(target.Painter(), QRectF(target.ToDevice(x, 0), target.ToDevice(x + kLogoWidthCm, height)));
    // DrawLogo works straight on the painter, so the report set-up has to be put back before any
    // text is printed.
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

    // What the user typed prints as typed, a long text in as many lines as
    // it takes: the lines end one line above the bottom, and begin five
    // lines above it at the least.
    QStringList texts{QStringLiteral("User: ") + settings.User};
    if (!settings.LastLogin.isEmpty())
        texts << QStringLiteral("Login: ") + settings.LastLogin;
    texts << QStringLiteral("Organisation: ") + settings.Organisation
          << QStringLiteral("File: ") + PathSettings.CurrentDB.trimmed();
    int lines = 0;
    // Counted with the same font arguments as the printing below, or the block would miss its
    // place.
    for (const QString& text : texts)
        lines += PlainTitleLineCount(target, text, std::nullopt, 0);
    // Three single lines give max(5, 4) = 5 lines above the bottom; six lines give 7.
    target.CurrentY = target.ScaleHeight() - std::max(5, lines + 1) * target.LineHeight();
    for (const QString& text : texts)
        PrintPlainTitle(target, text, std::nullopt, 0);
}
