#include "CouplingRows.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "TextPrimitives.h"

#include "kernel/RuleRatios.h"

using namespace couplingcol;

QString YesNo(Boolean flag)
{
    return flag != 0 ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString StockMethodName(bool directCalculation)
{
    return directCalculation ? QStringLiteral("Direct Calculation") : QStringLiteral("Simplified");
}

void PrintTwoColumnHeader(PrintTarget& target, const QString& caption1, const QString& caption2,
                          const QString& unitText)
{
    PrintCentered(target, kFirst, caption1);
    PrintCentered(target, kSecond, caption2);
    target.EndLine();
    if (!unitText.isEmpty()) {
        PrintCentered(target, kFirst, unitText);
        PrintCentered(target, kSecond, unitText);
        target.EndLine();
    }
    PrintRuleLine(target, TabX(target, kSecond + 10), TabX(target, kFirst - 10));
}

void PrintPushUpLengthRows(PrintTarget& target, Single pushUpMin, Single pushUpMax)
{
    const QString format = QStringLiteral("### ##0.000");
    NewPageIfNeeded(target, 3);
    PrintTwoColumnHeader(target, QStringLiteral("Min Rule"), QStringLiteral("Max Rule"), QString());
    PrintAtColumn(target, kLabel, QStringLiteral("Push-up length (mm)"));
    PrintDotLeaderRight(target, kFirst + 2, FormatNumber(pushUpMin, format));
    PrintRightAligned(target, kSecond + 2,
                      pushUpMax == kPushUpNotCalculable ? QStringLiteral("N.C") : FormatNumber(pushUpMax, format));
    target.EndLine();
}
