#include "PrCouplingData.h"

#include "NumberFormat.h"
#include "PreparedPicturePrint.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/CouplingFields.h"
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

QString Millimetres(Single value)
{
    return FormatNumber(value, kValueFormat) + QStringLiteral(" (mm)");
}

QString MomentText(Single value)
{
    return FormatNumber(value, kValueFormat) + QStringLiteral(" (N.m)");
}

void AddRow(ReportBlock& block, int labelColumn, const QString& label, const QString& value, int lineEnds = 1)
{
    block.AddLine([labelColumn, label, value](PrintTarget& target) {
        PrintLeaderRow(target, labelColumn, label, kValue, value);
    });
    block.AddEmpty(lineEnds - 1);
}

// The title, then materials, coupling type, key material and the
// manufacturer's moments.
ReportBlock ConeGeneralData(PrintTarget& target, const TY_Cone& cone, const TY_Rudder& project)
{
    const MaterialsRef& materials = project.ShipData.Materials;
    ReportBlock block;
    block.AddTitle(target, QStringLiteral("CONE COUPLINGS"), TabX(target, kRight), 1);
    block.AddEmpty();
    AddRow(block, kLabel, FieldName(fields::kConeMaterial), MaterialNameText(materials, cone.iMAt));
    AddRow(block, kLabel, FieldName(fields::kConeType),
           cone.WithLockKey != 0 ? QStringLiteral("with hydraulic arrangements") : QStringLiteral("with key"));
    if (HasConeKey(cone))
        AddRow(block, kLabel, FieldName(fields::kConeKeyMaterial), MaterialNameText(materials, cone.iKeyMat));
    if (codes::ProfileHasMakersMoments(project.RudderData.eProfilType)) {
        AddRow(block, kLabel, QStringLiteral("Bending moment provided by the manufacturer"), MomentText(cone.MF));
        AddRow(block, kLabel, QStringLiteral("Torsional moment provided by the manufacturer"), MomentText(cone.MT));
    }
    return block;
}

// The picture of the cone coupling of the rule set with the dimensions it
// names beside it, and the outer diameter of the massive part below; after
// the empty lines above it.
ReportBlock ConeGeometry(PrintTarget& target, const TY_Cone& cone, Long ruleSet, int emptyLinesAbove)
{
    ReportBlock block;
    block.AddEmpty(emptyLinesAbove);
    block.AddTitle(target, QStringLiteral("Geometric properties"), TabX(target, kRight), 0);
    block.AddRule(kLabel, kRight);
    block.AddEmpty();
    block.AddLine([ruleSet](PrintTarget& t) {
        const double side = kPictureLines * t.LineHeight();
        PrintPreparedPicture(t, pictures::ConeCouplingPictureKind(ruleSet), 0, kPictureLeft, t.CurrentY, side, side);
    });
    block.AddEmpty(kLinesAboveDimensions - 1);

    AddRow(block, kDimensionLabel, QStringLiteral("dU"), Millimetres(cone.DStoCou), 2);
    if (codes::RuleSetTakesTs(ruleSet)) {
        AddRow(block, kDimensionLabel, QStringLiteral("tS"), Millimetres(cone.Ts));
    } else if (codes::RuleSetTakesTiAndLc(ruleSet)) {
        AddRow(block, kDimensionLabel, QStringLiteral("ti"), Millimetres(cone.ti));
        AddRow(block, kDimensionLabel, QStringLiteral("lc"), Millimetres(cone.lc));
    }
    AddRow(block, kDimensionLabel, QStringLiteral("d0"), Millimetres(cone.D0), 2);
    AddRow(block, kDimensionLabel, QStringLiteral("tN"), Millimetres(cone.Tn));
    AddRow(block, kDimensionLabel, QStringLiteral("dN"), Millimetres(cone.Dn));
    AddRow(block, kDimensionLabel, QStringLiteral("dG"), Millimetres(cone.Dg), 4);
    AddRow(block, kLabel, QStringLiteral("dE, external diameter of the massive part"), Millimetres(cone.DE));
    return block;
}

} // namespace

void PrintConeCouplingData(PrintTarget& target, const TY_Rudder& project)
{
    const TY_Cone& cone = project.RudderData.Coupling.Cone;
    ConeGeneralData(target, cone, project).Print(target);
    // Two empty lines above the geometry's heading, one after the
    // manufacturer's moments.
    const int space = codes::ProfileHasMakersMoments(project.RudderData.eProfilType) ? 1 : 2;
    ConeGeometry(target, cone, project.ShipData.RuleSet, space).Print(target);
}
