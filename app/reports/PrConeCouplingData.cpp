#include "PrCouplingData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "PreparedPicturePrint.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/UiServices.h"
#include "kernel/ConeKey.h"

namespace {

// The page's text columns.
constexpr int kLabel = 1;
constexpr int kDimensionLabel = 60;
constexpr int kValue = 84;
constexpr int kRight = 100;

const QString kValueFormat = QStringLiteral("### ##0.00");

// The picture of the cone stands a centimetre in from the margin, 14 lines
// wide and high, left of the dimension rows that name its measures.
constexpr double kPictureLeft = 1.0;
constexpr int kPictureLines = 14;
constexpr int kLinesAboveDimensions = 3;
// The title with the line below it, and the first rows below them.
constexpr int kTitleLines = 2;
constexpr int kGeneralLines = 3;
// The block from its heading to the outer diameter, below the picture.
constexpr int kGeometryLines = 21;

QString Millimetres(Single value)
{
    return FormatNumber(value, kValueFormat) + QStringLiteral(" (mm)");
}

QString MomentText(Single value)
{
    return FormatNumber(value, kValueFormat) + QStringLiteral(" (N.m)");
}

void PrintRow(PrintTarget& target, int labelColumn, const QString& label, const QString& value, int lineEnds)
{
    PrintLeaderRow(target, labelColumn, label, kValue, value);
    NewLines(target, lineEnds);
}

// Materials, coupling type, key material and the manufacturer's moments.
void PrintConeGeneralData(PrintTarget& target, const TY_Cone& cone, const TY_Rudder& project)
{
    const MaterialsRef& materials = project.ShipData.Materials;
    PrintRow(target, kLabel, QStringLiteral("Material of the massive part (gudgeon)"),
             MaterialNameText(materials, cone.iMAt), 1);
    PrintRow(target, kLabel, QStringLiteral("Coupling type"),
             cone.WithLockKey != 0 ? QStringLiteral("with hydraulic arrangements") : QStringLiteral("with key"), 1);
    if (cone.WithKey != 0)
        PrintRow(target, kLabel, QStringLiteral("Key material"), MaterialNameText(materials, cone.iKeyMat), 1);
    if (codes::ProfileHasMakersMoments(project.RudderData.eProfilType)) {
        PrintRow(target, kLabel, QStringLiteral("Bending moment provided by the manufacturer"), MomentText(cone.MF), 1);
        PrintLeaderRow(target, kLabel, QStringLiteral("Torsional moment provided by the manufacturer"), kValue,
                       MomentText(cone.MT));
    }
}

// The picture of the cone coupling of the rule set with the dimensions it
// names beside it, and the outer diameter of the massive part below.
void PrintConeGeometry(PrintTarget& target, const TY_Cone& cone, Long ruleSet, double lineHeight)
{
    NewPageIfNeeded(target, kGeometryLines);
    NewLines(target, 2);
    PrintBlockHeading(target, QStringLiteral("Geometric properties"), TabX(target, kRight));
    target.EndLine();
    const double side = kPictureLines * lineHeight;
    PrintPreparedPicture(target, pictures::ConeCouplingPictureKind(ruleSet), 0, kPictureLeft, target.CurrentY, side,
                         side);
    NewLines(target, kLinesAboveDimensions);

    PrintRow(target, kDimensionLabel, QStringLiteral("dU"), Millimetres(cone.DStoCou), 2);
    if (ruleSet == codes::kCsrBulk) {
        PrintRow(target, kDimensionLabel, QStringLiteral("tS"), Millimetres(cone.Ts), 1);
    } else if (ruleSet == codes::kSteelShips || ruleSet == codes::kInland || ruleSet == codes::kYachts) {
        PrintRow(target, kDimensionLabel, QStringLiteral("ti"), Millimetres(cone.ti), 1);
        PrintRow(target, kDimensionLabel, QStringLiteral("lc"), Millimetres(cone.lc), 1);
    }
    PrintRow(target, kDimensionLabel, QStringLiteral("d0"), Millimetres(cone.D0), 2);
    PrintRow(target, kDimensionLabel, QStringLiteral("tN"), Millimetres(cone.Tn), 1);
    PrintRow(target, kDimensionLabel, QStringLiteral("dN"), Millimetres(cone.Dn), 1);
    PrintRow(target, kDimensionLabel, QStringLiteral("dG"), Millimetres(cone.Dg), 4);
    PrintRow(target, kLabel, QStringLiteral("dE, external diameter of the massive part"), Millimetres(cone.DE), 1);
}

} // namespace

void PrintConeCouplingData(PrintTarget& target, TY_Rudder& project)
{
    TY_Cone& cone = project.RudderData.Coupling.Cone;
    const double lineHeight = target.LineHeight();
    // The title stays with the material rows below it.
    NewPageIfNeeded(target, kTitleLines + kGeneralLines);
    PrintTitle(target, QStringLiteral("CONE COUPLINGS"), TabX(target, kRight), 1);
    target.EndLine();
    NewPageIfNeeded(target, kGeneralLines);
    // The printed key rows follow the coupling type, whatever the record
    // held; the coupling form shows the same.
    AffectConeKeyRecord(cone);
    Ui().AffectConeKeyVals();
    PrintConeGeneralData(target, cone, project);
    PrintConeGeometry(target, cone, project.ShipData.RuleSet, lineHeight);
}
