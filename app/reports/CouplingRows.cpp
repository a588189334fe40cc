/*
 * Builds the yes/no and method texts and the push-up rows of the coupling pages. The rows are
 * collected in a ReportBlock as closures, which put out text only when the block is printed.
 * PushUpLengthRows starts from TwoColumnHeader and adds its line, so captions and values share the
 * same column positions.
 */
#include "CouplingRows.h"

#include "MarkedText.h"
#include "NumberFormat.h"
#include "TextPrimitives.h"

#include "kernel/RuleRatios.h"

using namespace couplingcol;

QString YesNo(Boolean flag)
{
    // Any nonzero value counts as set, so 1 and -1 both give YES.
    return flag != 0 ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString StockMethodName(bool directCalculation)
{
    return directCalculation ? QStringLiteral("Direct Calculation") : QStringLiteral("Simplified");
}

ReportBlock TwoColumnHeader(const QString& caption1, const QString& caption2, const QString& unitText)
{
    ReportBlock header;
    // The captions are captured by copy because the block is returned and printed after this call
    // has ended.
    header.AddLine([caption1, caption2](PrintTarget& target) {
        PrintCentered(target, kFirst, caption1);
        PrintCentered(target, kSecond, caption2);
    });
    // A lowered letter reaches below its line: the line below keeps clear.
    if (HasLoweredCharacter(caption1) || HasLoweredCharacter(caption2))
        header.AddSpace(kLoweredCharacterDepth);
    if (!unitText.isEmpty()) {
        header.AddLine([unitText](PrintTarget& target) {
            PrintCentered(target, kFirst, unitText);
            PrintCentered(target, kSecond, unitText);
        });
    }
    // The rule runs from column 50 to column 90.
    header.AddRule(kFirst - 10, kSecond + 10);
    return header;
}

ReportBlock PushUpLengthRows(Single pushUpMin, Single pushUpMax)
{
    ReportBlock rows = TwoColumnHeader(QStringLiteral("Min Rule"), QStringLiteral("Max Rule"), QString());
    // The values end at columns 62 and 82, two past the centres of their captions. The maximum
    // must arrive unrounded, as it is compared exactly with the marker.
    rows.AddLine([pushUpMin, pushUpMax](PrintTarget& target) {
        const QString format = QStringLiteral("### ##0.000");
        PrintAtColumn(target, kLabel, QStringLiteral("Push-up length (mm)"));
        PrintDotLeaderRight(target, kFirst + 2, FormatNumber(pushUpMin, format));
        PrintRightAligned(target, kSecond + 2,
                          pushUpMax == kPushUpNotCalculable ? QStringLiteral("N.C")
                                                            : FormatNumber(pushUpMax, format));
    });
    return rows;
}

void PrintPushUpLengthRows(PrintTarget& target, Single pushUpMin, Single pushUpMax)
{
    PushUpLengthRows(pushUpMin, pushUpMax).Print(target);
}
