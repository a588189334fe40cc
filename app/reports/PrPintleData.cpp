#include "PrPintleData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "PintleName.h"
#include "PreparedPicturePrint.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/PintleFields.h"

#include <algorithm>

namespace {

// The text columns of the page.
constexpr int kLabel = 1;
constexpr int kConeLabel = 5;
constexpr int kConeValue = 40;
constexpr int kOuterDiameterValue = 50;
constexpr int kValue = 85;
constexpr int kRight = 90;

// The cone block: its caption and four empty lines, the cone rows, four
// empty lines and the outer diameter. The picture stands right of the cone
// rows and ends half a line above the outer diameter's row.
constexpr int kLinesAboveConeRows = 5;
constexpr int kLinesBelowConeRows = 4;
constexpr int kPictureColumn = kConeValue + 2;

const QString kLengthFormat = QStringLiteral("# ##0.00");

QString Length(Single value)
{
    return FormatNumber(value, kLengthFormat) + QStringLiteral(" (mm)");
}

void AddRow(ReportBlock& block, int labelColumn, const QString& label, int valueColumn, const QString& value)
{
    block.AddLine([labelColumn, label, valueColumn, value](PrintTarget& target) {
        PrintLeaderRow(target, labelColumn, label, valueColumn, value);
    });
}

// The rows of the pintle itself and the empty line after them, captioned
// as the pintle's frames on its form caption them.
void AddPintleRows(ReportBlock& block, const TY_Pintle& pintle, const fields::PintleFields& form,
                   const TY_ShipData& ship)
{
    AddRow(block, kLabel, QStringLiteral("Diameter (contact diameter)"), kValue, Length(pintle.PintleDia));
    AddRow(block, kLabel, FieldCaptionText(form.material), kValue, MaterialNameText(ship.Materials, pintle.PintleMat));
    if (ship.RuleSet == codes::kCsrBulk)
        AddRow(block, kLabel, FieldCaptionText(form.gudgeonMaterial), kValue,
               MaterialNameText(ship.Materials, pintle.GudgeonMat));
    AddRow(block, kLabel, FieldCaptionText(form.hm), kValue, Length(pintle.hm));
    AddRow(block, kLabel, FieldCaptionText(form.bearingMaterial), kValue,
           pintle.PintleBearMat == 0 ? QString::fromLatin1(kNoMaterialText)
                                     : BearingMaterialName(pintle.PintleBearMat));
    block.AddEmpty();
}

// The cone's dimensions beside the picture of the rudder type's pintles,
// which names them.
ReportBlock ConeBlock(const TY_Pintle& pintle, const TY_RudderData& rudder, Long ruleSet)
{
    const int coneRows = ruleSet == codes::kCsrBulk ? 4 : 5;
    const double pictureLines = kLinesAboveConeRows + coneRows + kLinesBelowConeRows - 0.5;
    const Long rudderType = rudder.eRudderType;
    ReportBlock block;
    block.AddLine([ruleSet, rudderType, pictureLines](PrintTarget& target) {
        const double left = TabX(target, kPictureColumn);
        PrintPreparedPicture(target, pictures::PintlePictureKind(ruleSet), pictures::PintlePictureIndex(rudderType),
                             left, target.CurrentY, TabX(target, kRight) - left, pictureLines * target.LineHeight());
        PrintAtColumn(target, kLabel, QStringLiteral("Pintle Cone Coupling Data:"), true);
    });
    block.AddEmpty(kLinesAboveConeRows - 1);
    AddRow(block, kConeLabel, QStringLiteral("dU"), kConeValue, Length(pintle.dU));
    if (ruleSet == codes::kCsrBulk) {
        AddRow(block, kConeLabel, QStringLiteral("tS"), kConeValue, Length(pintle.tS));
    } else {
        AddRow(block, kConeLabel, QStringLiteral("ti"), kConeValue, Length(pintle.ti));
        AddRow(block, kConeLabel, QStringLiteral("lc"), kConeValue, Length(pintle.lc));
    }
    AddRow(block, kConeLabel, QStringLiteral("d0"), kConeValue, Length(pintle.d0));
    AddRow(block, kConeLabel, QStringLiteral("dG"), kConeValue, Length(pintle.dG));
    block.AddEmpty(kLinesBelowConeRows);
    AddRow(block, kLabel, QStringLiteral("External diameter of massive part"), kOuterDiameterValue,
           Length(pintle.dOuter));
    return block;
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
        // The name stays with the pintle's rows.
        ReportBlock rows;
        if (count > 1) {
            if (i > 1)
                NewLines(target, 2);
            rows.AddSubtitle(kLabel, PintleName(rudder, i));
            rows.AddEmpty();
        }
        AddPintleRows(rows, pintle, fields::kPintles[size_t(std::clamp(i, 1, 3) - 1)], project.ShipData);
        rows.Print(target);
        ConeBlock(pintle, rudder, ruleSet).Print(target);
    }
}
