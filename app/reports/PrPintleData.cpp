#include "PrPintleData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "PintleName.h"
#include "PreparedPicturePrint.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"

namespace {

// The text columns of the page.
constexpr int kLabel = 1;
constexpr int kConeLabel = 5;
constexpr int kConeValue = 40;
constexpr int kOuterDiameterValue = 50;
constexpr int kValue = 85;
constexpr int kRight = 90;

// The cone block: its caption and four empty lines, the cone rows, four
// empty lines and the outer diameter, 15 lines at most. The picture stands
// right of the cone rows and ends half a line above the outer diameter's row.
constexpr int kConeBlockLines = 15;
constexpr int kLinesAboveConeRows = 5;
constexpr int kLinesBelowConeRows = 4;
constexpr int kPictureColumn = kConeValue + 2;

const QString kLengthFormat = QStringLiteral("# ##0.00");

QString Length(Single value)
{
    return FormatNumber(value, kLengthFormat) + QStringLiteral(" (mm)");
}

// The rows of the pintle itself; the count of lines they take.
int PintleRowCount(Long ruleSet)
{
    return ruleSet == codes::kCsrBulk ? 7 : 6;
}

void PrintPintleRows(PrintTarget& target, const TY_Pintle& pintle, const TY_ShipData& ship)
{
    PrintLeaderRow(target, kLabel, QStringLiteral("Diameter (contact diameter)"), kValue, Length(pintle.PintleDia));
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Pintle material"), kValue,
                   MaterialNameText(ship.Materials, pintle.PintleMat));
    target.EndLine();
    if (ship.RuleSet == codes::kCsrBulk) {
        PrintLeaderRow(target, kLabel, QStringLiteral("Massive part material"), kValue,
                       MaterialNameText(ship.Materials, pintle.GudgeonMat));
        target.EndLine();
    }
    PrintLeaderRow(target, kLabel, QStringLiteral("Bearing length"), kValue, Length(pintle.hm));
    target.EndLine();
    PrintLeaderRow(target, kLabel, QStringLiteral("Bearing material"), kValue,
                   pintle.PintleBearMat == 0 ? QString::fromLatin1(kNoMaterialText)
                                             : BearingMaterialName(pintle.PintleBearMat));
    NewLines(target, 2);
}

void PrintConeRow(PrintTarget& target, const QString& label, Single value)
{
    PrintLeaderRow(target, kConeLabel, label, kConeValue, Length(value));
    target.EndLine();
}

// The cone's dimensions beside the picture of the rudder type's pintles,
// which names them.
void PrintConeBlock(PrintTarget& target, const TY_Pintle& pintle, const TY_RudderData& rudder, Long ruleSet)
{
    NewPageIfNeeded(target, kConeBlockLines);
    const int coneRows = ruleSet == codes::kCsrBulk ? 4 : 5;
    const double pictureLines = kLinesAboveConeRows + coneRows + kLinesBelowConeRows - 0.5;
    const double left = TabX(target, kPictureColumn);
    PrintPreparedPicture(target, pictures::PintlePictureKind(ruleSet), pictures::PintlePictureIndex(rudder.eRudderType),
                         left, target.CurrentY, TabX(target, kRight) - left, pictureLines * target.LineHeight());

    PrintAtColumn(target, kLabel, QStringLiteral("Pintle Cone Coupling Data:"), true);
    NewLines(target, kLinesAboveConeRows);
    PrintConeRow(target, QStringLiteral("dU"), pintle.dU);
    if (ruleSet == codes::kCsrBulk) {
        PrintConeRow(target, QStringLiteral("tS"), pintle.tS);
    } else {
        PrintConeRow(target, QStringLiteral("ti"), pintle.ti);
        PrintConeRow(target, QStringLiteral("lc"), pintle.lc);
    }
    PrintConeRow(target, QStringLiteral("d0"), pintle.d0);
    PrintConeRow(target, QStringLiteral("dG"), pintle.dG);
    NewLines(target, kLinesBelowConeRows);
    PrintLeaderRow(target, kLabel, QStringLiteral("External diameter of massive part"), kOuterDiameterValue,
                   Length(pintle.dOuter));
    target.EndLine();
}

} // namespace

void PrintPintleData(PrintTarget& target, const TY_Rudder& project)
{
    const TY_RudderData& rudder = project.RudderData;
    const Long ruleSet = project.ShipData.RuleSet;
    const double right = TabX(target, kRight);
    const int count = PrintPintlePageHead(target, rudder, right);
    for (int i = 1; i <= count; ++i) {
        const TY_Pintle& pintle = rudder.Pintle(i);
        if (count > 1) {
            if (i > 1)
                NewLines(target, 2);
            // The name stays with the pintle's rows.
            constexpr int kHeadingLines = 3;
            NewPageIfNeeded(target, kHeadingLines + PintleRowCount(ruleSet));
            PrintSubtitle(target, kLabel, PintleName(rudder, i));
            target.EndLine();
        } else {
            NewPageIfNeeded(target, PintleRowCount(ruleSet));
        }
        PrintPintleRows(target, pintle, project.ShipData);
        PrintConeBlock(target, pintle, rudder, ruleSet);
    }
}
