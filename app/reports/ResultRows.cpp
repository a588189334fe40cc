#include "ResultRows.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "TextPrimitives.h"

#include "core/DisplayNames.h"

namespace {

const QString kAheadCaption = QStringLiteral("Ahead condition");
const QString kAsternCaption = QStringLiteral("Astern condition");
const QString kActualCaption = QStringLiteral("Actual value");
const QString kRuleCaption = QStringLiteral("Rule value");
const QString kStressFormat = QStringLiteral("### ##0.00");

// Rule value, then the actual stress of each condition, on the columns
// under the heads of PrintCheckHeads.
void PrintCheckRow(PrintTarget& target, int labelColumn, int column, const QString& label, const QString& rule,
                   const QString& ahead, const QString& astern)
{
    PrintAtColumn(target, labelColumn, label);
    PrintDotLeaderRight(target, ValueColumn(target, column - 5, 2, kRuleCaption), rule);
    PrintRightAligned(target, ValueColumn(target, column + 12, 2, kAsternCaption), ahead);
    PrintRightAligned(target, ValueColumn(target, column + 33, 2, kActualCaption), astern);
}

void PrintCheckHeads(PrintTarget& target, int column)
{
    NewPageIfNeeded(target, 5);
    PrintCentered(target, column + 12, kAheadCaption);
    PrintCentered(target, column + 33, kAsternCaption);
    target.EndLine();
    PrintCentered(target, column - 5, kRuleCaption);
    PrintCentered(target, column + 12, kActualCaption);
    PrintCentered(target, column + 33, kActualCaption);
    target.EndLine();
    for (int at : {column - 5, column + 12, column + 33})
        PrintCentered(target, at, QStringLiteral("(N/mm2)"));
    target.EndLine();
    PrintRuleLine(target, TabX(target, column + 40), TabX(target, column - 10));
}

void PrintStressRow(PrintTarget& target, int labelColumn, int column, const QString& label,
                    const Fixed<StressCheck, 1, 2>& check)
{
    QString actual[2];
    for (int j = 1; j <= 2; ++j)
        actual[j - 1] = FormatNumber(check(j).Value, kStressFormat) + WideMark(IsAboveLimit(check(j).Ratio));
    PrintCheckRow(target, labelColumn, column, label, FormatNumber(check(1).Allowable, kStressFormat), actual[0],
                  actual[1]);
}

bool AnyAboveLimit(const SectionChecks& checks)
{
    for (const Fixed<StressCheck, 1, 2>* check : {&checks.Bending, &checks.Shear, &checks.Equivalent})
        for (int j = 1; j <= 2; ++j)
            if (IsAboveLimit((*check)(j).Ratio))
                return true;
    return false;
}

void PrintRecessHeading(PrintTarget& target, int labelColumn)
{
    target.EndLine();
    PrintAtColumn(target, labelColumn, QStringLiteral("Check in way of recess"), true);
    target.EndLine();
}

void PrintCheckHeading(PrintTarget& target, const StrengthCheckTable& table, int labelColumn)
{
    const bool horn = table.torsion != nullptr;
    if (table.recess && (table.directCalculation || !horn))
        PrintRecessHeading(target, labelColumn);
    else if (table.directCalculation)
        PrintSubtitle(target, labelColumn, QStringLiteral("Strength checks - direct calculation"));
    else if (horn)
        PrintSubtitle(target, labelColumn, QStringLiteral("Strength checks - simplified method"));
    else
        PrintSubtitle(target, labelColumn, QStringLiteral("Strength checks"));
}

} // namespace

bool IsAboveLimit(Single ratio, Single limit)
{
    return !(ratio <= limit);
}

bool IsBelowLimit(Single ratio, Single limit)
{
    return !(ratio >= limit);
}

QString WideMark(bool fails)
{
    return fails ? QStringLiteral(" *") : QStringLiteral("  ");
}

QString NarrowMark(bool fails)
{
    return fails ? QStringLiteral("*") : QStringLiteral(" ");
}

const CMat* MaterialAt(const MaterialsRef& materials, Long position)
{
    return position > 0 ? materials.Item(position) : nullptr;
}

MaterialStrengths StrengthsOf(const MaterialsRef& materials, Long position)
{
    const CMat* material = MaterialAt(materials, position);
    if (material == nullptr)
        return {};
    return {material->Yield(), material->Tensile()};
}

QString MaterialNameText(const MaterialsRef& materials, Long position)
{
    const CMat* material = MaterialAt(materials, position);
    if (material == nullptr)
        return QString::fromLatin1(kNoMaterialText);
    return MaterialShortName(*material) + FormatNumber(material->Yield(), QStringLiteral("### ##0"));
}

QString YieldTensileText(const MaterialStrengths& strengths, const QString& unit)
{
    if (strengths.Yield == 0 || strengths.Tensile == 0)
        return QString::fromLatin1(kNoMaterialText);
    const QString strength = QStringLiteral("###0");
    return FormatNumber(strengths.Yield, strength) + QStringLiteral(" / ") + FormatNumber(strengths.Tensile, strength)
           + unit;
}

QString StandardYieldText()
{
    return QStringLiteral("235 (N/mm2)");
}

int ValueColumn(PrintTarget& target, int column, double widths, const QString& caption)
{
    return NearestColumn(column + widths * target.TextWidth(caption));
}

void PrintLeaderRow(PrintTarget& target, int labelColumn, const QString& label, int valueColumn,
                    const QString& text)
{
    PrintAtColumn(target, labelColumn, label);
    PrintDotLeaderRight(target, valueColumn, text);
}

void PrintPlainLabelRow(PrintTarget& target, int labelColumn, const QString& label, int valueColumn,
                        const QString& text)
{
    PrintPlainAtColumn(target, labelColumn, label);
    // Room for the text and a blank and a leader before it.
    if (target.CurrentX + MarkedTextWidth(target, QStringLiteral(" . ") + text) > TabX(target, valueColumn)) {
        target.EndLine();
        PrintRightAligned(target, valueColumn, text);
        return;
    }
    PrintDotLeaderRight(target, valueColumn, text);
}

void PrintValueRow(PrintTarget& target, const QString& format, int labelColumn, const QString& label,
                   int valueColumn, const QString& unit, const QString& templateText, double value)
{
    PrintLeaderRow(target, labelColumn, label, ValueColumn(target, valueColumn, 1, templateText),
                   FormatNumber(value, format));
    if (!unit.isEmpty())
        PrintAtColumn(target, valueColumn + 5, unit);
}

void PrintConditionHeads(PrintTarget& target, int column)
{
    NewPageIfNeeded(target, 3);
    PrintCentered(target, column, kAheadCaption);
    PrintCentered(target, column + 30, kAsternCaption);
    target.EndLine();
    PrintRuleLine(target, TabX(target, column + 40), TabX(target, column - 10));
}

void PrintConditionRow(PrintTarget& target, const QString& format, int labelColumn, const QString& label,
                       int column, Single ahead, Single astern)
{
    const int aheadColumn = ValueColumn(target, column, 2, kAheadCaption);
    PrintValueRow(target, format, labelColumn, label, aheadColumn, QString(), kAheadCaption, ahead);
    PrintRightAligned(target, ValueColumn(target, column + 30, 2, kAsternCaption), FormatNumber(astern, format));
}

void PrintStrengthChecks(PrintTarget& target, const StrengthCheckTable& table, int labelColumn, int column)
{
    const bool exceeded = AnyAboveLimit(table.checks);
    NewPageIfNeeded(target, exceeded ? 9 : 7);
    PrintCheckHeading(target, table, labelColumn);
    PrintCheckHeads(target, column);
    if (table.torsion != nullptr) {
        const Fixed<Single, 1, 2>& torsion = *table.torsion;
        PrintCheckRow(target, labelColumn, column, QStringLiteral("Torsional stress"), QStringLiteral("--    "),
                      FormatNumber(torsion(1), kStressFormat) + WideMark(false),
                      FormatNumber(torsion(2), kStressFormat) + WideMark(false));
        target.EndLine();
        target.EndLine();
    }
    PrintStressRow(target, labelColumn, column, QStringLiteral("Bending stress"), table.checks.Bending);
    target.EndLine();
    PrintStressRow(target, labelColumn, column, QStringLiteral("Shear stress"), table.checks.Shear);
    target.EndLine();
    PrintStressRow(target, labelColumn, column, QStringLiteral("Equivalent stress"), table.checks.Equivalent);
    if (exceeded) {
        target.EndLine();
        target.EndLine();
        PrintAtColumn(target, labelColumn, QStringLiteral("*      not allowable"), true);
    }
}
