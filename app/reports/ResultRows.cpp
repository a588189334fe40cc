/*
 * Lays out the rows and tables of the result pages. Single rows go straight to the target through
 * the text primitives, while heads and the strength-check table are first collected as lines of a
 * ReportBlock and drawn when the block is printed. Numbers find their place through ValueColumn,
 * which measures a caption, so heads and values depend on the same texts. Limits are judged by
 * IsAboveLimit and IsBelowLimit, whose answer the mark functions turn into text of constant
 * length.
 */
#include "ResultRows.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "PageWidth.h"
#include "ReportBlock.h"
#include "TextPrimitives.h"
#include "TextWrap.h"

#include "core/DisplayNames.h"

namespace {

// These captions are also measures: ValueColumn adds multiples of their printed width, so a change
// of wording moves the numbers beneath them.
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
    // The caption passed to ValueColumn serves only as a width here and need not be the one
    // printed above the value: the ahead column is measured with the astern caption.
    PrintDotLeaderRight(target, ValueColumn(target, column - 5, 2, kRuleCaption), rule);
    PrintRightAligned(target, ValueColumn(target, column + 12, 2, kAsternCaption), ahead);
    PrintRightAligned(target, ValueColumn(target, column + 33, 2, kActualCaption), astern);
}

// The lines are stored and drawn later by Print, so each captures the column by value. The offsets
// -5, 12 and 33 must match those in PrintCheckRow.
void AddCheckHeads(ReportBlock& block, int column)
{
    block.AddLine([column](PrintTarget& target) {
        PrintCentered(target, column + 12, kAheadCaption);
        PrintCentered(target, column + 33, kAsternCaption);
    });
    block.AddLine([column](PrintTarget& target) {
        PrintCentered(target, column - 5, kRuleCaption);
        PrintCentered(target, column + 12, kActualCaption);
        PrintCentered(target, column + 33, kActualCaption);
    });
    block.AddLine([column](PrintTarget& target) {
        for (int at : {column - 5, column + 12, column + 33})
            PrintCentered(target, at, QStringLiteral("(N/mm2)"));
    });
    block.AddRule(column - 10, column + 40);
}

// Index 1 is the ahead condition and 2 the astern one. The rule shown is the ahead allowable,
// while each mark follows the ratio of its own condition. The texts are made now and copied into
// the line, so the block does not refer back to the check.
void AddStressRow(ReportBlock& block, int labelColumn, int column, const QString& label,
                  const Fixed<StressCheck, 1, 2>& check)
{
    QString actual[2];
    for (int j = 1; j <= 2; ++j)
        actual[j - 1] = FormatNumber(check(j).Value, kStressFormat) + WideMark(IsAboveLimit(check(j).Ratio));
    const QString rule = FormatNumber(check(1).Allowable, kStressFormat);
    block.AddLine([=](PrintTarget& target) {
        PrintCheckRow(target, labelColumn, column, label, rule, actual[0], actual[1]);
    });
}

// Uses the same test as the marks in AddStressRow, so the closing note appears exactly when one of
// the rows carries a star.
bool AnyAboveLimit(const SectionChecks& checks)
{
    for (const Fixed<StressCheck, 1, 2>* check : {&checks.Bending, &checks.Shear, &checks.Equivalent})
        for (int j = 1; j <= 2; ++j)
            if (IsAboveLimit((*check)(j).Ratio))
                return true;
    return false;
}

void AddRecessHeading(ReportBlock& block, int labelColumn)
{
    block.AddEmpty();
    block.AddLine([labelColumn](PrintTarget& target) {
        PrintAtColumn(target, labelColumn, QStringLiteral("Check in way of recess"), true);
    });
}

// A horn is recognised by its torsion values. A horn recess under the simplified method fails the
// first test and gets the "simplified method" heading; a recess without a horn gets the recess
// heading under either method.
void AddCheckHeading(ReportBlock& block, const StrengthCheckTable& table, int labelColumn)
{
    const bool horn = table.torsion != nullptr;
    if (table.recess && (table.directCalculation || !horn))
        AddRecessHeading(block, labelColumn);
    else if (table.directCalculation)
        block.AddSubtitle(labelColumn, QStringLiteral("Strength checks - direct calculation"));
    else if (horn)
        block.AddSubtitle(labelColumn, QStringLiteral("Strength checks - simplified method"));
    else
        block.AddSubtitle(labelColumn, QStringLiteral("Strength checks"));
}

} // namespace

// The negated comparison is deliberate: every comparison with a value that is not a number is
// false, so the negation reports a failure where "ratio > limit" would report a pass. A ratio
// equal to the limit passes.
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
    // Positions count from 1, so 0 and below are answered before the collection is asked.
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
    const double atDefaultSize = target.TextWidth(caption) * kDefaultReportFontSize / target.FontSize();
    return NearestColumn(column + widths * atDefaultSize);
}

void PrintLeaderRow(PrintTarget& target, int labelColumn, const QString& label, int valueColumn,
                    const QString& text)
{
    PrintAtColumn(target, labelColumn, label);
    PrintDotLeaderRight(target, valueColumn, text);
}

namespace {

// The lines of a label that holds a text the user typed: none reaches past
// the printable width.
QStringList PlainLabelLines(PrintTarget& target, int labelColumn, const QString& label)
{
    // The room runs from the label column to the right edge, not to the value column, so a label
    // may pass the place of its value.
    return WrappedLines(target, label, target.RightEdge() - TabX(target, labelColumn));
}

// Whether the text finds no room after the label's last line: a blank and a
// leader before it, and its end on the value column.
bool ValueTakesALine(PrintTarget& target, int labelColumn, const QString& lastLine, int valueColumn,
                     const QString& text)
{
    // If the label ends at 6.0 cm and leader plus text need 2.5 cm, the sum of 8.5 cm exceeds a
    // value column at 8.0 cm and the value moves down. An exact fit stays on the line.
    const double labelEnd = TabX(target, labelColumn) + target.TextWidth(lastLine);
    return labelEnd + MarkedTextWidth(target, QStringLiteral(" . ") + text) > TabX(target, valueColumn);
}

}  // namespace

void PrintPlainLabelRow(PrintTarget& target, int labelColumn, const QString& label, int valueColumn,
                        const QString& text)
{
    // The list must hold at least one line, since last() is called on it below.
    const QStringList lines = PlainLabelLines(target, labelColumn, label);
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        PrintPlainAtColumn(target, labelColumn, lines[k]);
        target.EndLine();
    }
    PrintPlainAtColumn(target, labelColumn, lines.last());
    if (ValueTakesALine(target, labelColumn, lines.last(), valueColumn, text)) {
        target.EndLine();
        // On a line of its own the value has no label to be led from, so no dots are printed.
        PrintRightAligned(target, valueColumn, text);
        return;
    }
    PrintDotLeaderRight(target, valueColumn, text);
}

// Shares its wrapping and its room test with PrintPlainLabelRow, and the two must stay in step for
// the count to be right: a label of two lines whose value finds no room takes 3.
int PlainLabelRowLines(PrintTarget& target, int labelColumn, const QString& label, int valueColumn,
                       const QString& text)
{
    const QStringList lines = PlainLabelLines(target, labelColumn, label);
    return int(lines.size()) + (ValueTakesALine(target, labelColumn, lines.last(), valueColumn, text) ? 1 : 0);
}

void PrintValueRow(PrintTarget& target, const QString& format, int labelColumn, const QString& label,
                   int valueColumn, const QString& unit, const QString& templateText, double value)
{
    PrintLeaderRow(target, labelColumn, label, ValueColumn(target, valueColumn, 1, templateText),
                   FormatNumber(value, format));
    if (!unit.isEmpty())
        PrintAtColumn(target, valueColumn + 5, unit);
}

// Handed back unprinted, so that a caller can append rows and keep them on one page with the
// heads.
ReportBlock ConditionHeads(int column)
{
    ReportBlock heads;
    heads.AddLine([column](PrintTarget& target) {
        PrintCentered(target, column, kAheadCaption);
        PrintCentered(target, column + 30, kAsternCaption);
    });
    heads.AddRule(column - 10, column + 40);
    return heads;
}

void PrintConditionHeads(PrintTarget& target, int column)
{
    ConditionHeads(column).Print(target);
}

void PrintConditionRow(PrintTarget& target, const QString& format, int labelColumn, const QString& label,
                       int column, Single ahead, Single astern)
{
    // PrintValueRow adds one more caption width to this column, and each step rounds. If both
    // captions were 2.3 cm wide and the column 40, this gives 44.6, so 45, then 47.3, so the ahead
    // value ends on 47; the astern value ends on 74.6, so 75.
    const int aheadColumn = ValueColumn(target, column, 2, kAheadCaption);
    PrintValueRow(target, format, labelColumn, label, aheadColumn, QString(), kAheadCaption, ahead);
    PrintRightAligned(target, ValueColumn(target, column + 30, 2, kAsternCaption), FormatNumber(astern, format));
}

void PrintStrengthChecks(PrintTarget& target, const StrengthCheckTable& table, int labelColumn, int column)
{
    // Found before the rows are added because the closing note belongs to the same block:
    // everything is collected first and printed once, which keeps heading, rows and note together.
    const bool exceeded = AnyAboveLimit(table.checks);
    ReportBlock block;
    AddCheckHeading(block, table, labelColumn);
    AddCheckHeads(block, column);
    if (table.torsion != nullptr) {
        const Fixed<Single, 1, 2>& torsion = *table.torsion;
        // Torsion has no limit to fail, but the two blanks of the unset mark are still needed to
        // line its digits up with the marked stresses below.
        const QString ahead = FormatNumber(torsion(1), kStressFormat) + WideMark(false);
        const QString astern = FormatNumber(torsion(2), kStressFormat) + WideMark(false);
        block.AddLine([=](PrintTarget& target) {
            PrintCheckRow(target, labelColumn, column, QStringLiteral("Torsional stress"), QStringLiteral("--    "),
                          ahead, astern);
        });
        block.AddEmpty();
    }
    AddStressRow(block, labelColumn, column, QStringLiteral("Bending stress"), table.checks.Bending);
    AddStressRow(block, labelColumn, column, QStringLiteral("Shear stress"), table.checks.Shear);
    AddStressRow(block, labelColumn, column, QStringLiteral("Equivalent stress"), table.checks.Equivalent);
    if (exceeded) {
        block.AddEmpty();
        block.AddLine([labelColumn](PrintTarget& target) {
            PrintAtColumn(target, labelColumn, QStringLiteral("*      not allowable"), true);
        });
    }
    block.Print(target);
}
