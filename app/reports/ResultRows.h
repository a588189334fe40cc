// What the result pages share: the marks after a value whose stored ratio
// fails its limit, the material rows with their "No material!", the value
// row with dot leaders and unit, the ahead/astern rows of a forces block and
// the strength-check table of a blade or horn section.
//
// Placing a value "on column [k x W(t) + c]" follows the pages: W(t) is the
// printed width of a caption or template text t in cm, added to the text
// column c and rounded to a whole column (NearestColumn), so the value
// columns move with the report font. Row routines leave their line open.
#pragma once

#include "PrintTarget.h"
#include "ReportBlock.h"

#include "Materials.h"
#include "RecordTypes.h"
#include "core/results/SectionResult.h"

#include <QString>

// ---- Marks

// A stored ratio judged against its limit. A ratio that is not a number
// fails either way, so that no value a run could not compute reads as a pass.
// For ratios where above the limit is not allowable (rule over actual,
// stress over allowable):
bool IsAboveLimit(Single ratio, Single limit = 1.0f);
// For ratios where below the limit is not allowable (allowable over
// pressure, actual over rule):
bool IsBelowLimit(Single ratio, Single limit = 1.0f);

// The mark printed right after a value: " *" when it fails, else two blanks,
// so that a column of marked and unmarked numbers stays aligned.
QString WideMark(bool fails);
// The one-character mark: "*" when it fails, else one blank.
QString NarrowMark(bool fails);

// ---- Materials

inline constexpr const char* kNoMaterialText = "No material!";

struct MaterialStrengths {
    Single Yield = 0;    // N/mm²
    Single Tensile = 0;  // N/mm²
};

// The project material at the position; null for position 0 or below, a
// position the collection does not hold, or no collection at all.
const CMat* MaterialAt(const MaterialsRef& materials, Long position);

// The strengths of the project material at the position; both 0 for no
// material: position 0 or below, a position the collection does not hold,
// or no collection at all.
MaterialStrengths StrengthsOf(const MaterialsRef& materials, Long position);

// "ST235": the kind of the project material at the position and its yield
// stress, or "No material!" as for MaterialAt.
QString MaterialNameText(const MaterialsRef& materials, Long position);

// "355 / 490" followed by the unit text (" (N/mm2)" where the page prints
// one), or "No material!" when the yield or the tensile strength is 0.
QString YieldTensileText(const MaterialStrengths& strengths, const QString& unit = QString());
// The value of the standard material rows: "235 (N/mm2)".
QString StandardYieldText();

// ---- Rows

// A value column: the text column plus a multiple of the caption's printed
// width at the default font size, rounded to a whole column. Text columns
// widen with the font, so the value columns keep their places among them
// at every size, and headings and values that stand apart at the default
// size stand apart at any.
int ValueColumn(PrintTarget& target, int column, double widths, const QString& caption);

// The label at the label column and the text right-aligned with dot leaders
// on the value column.
void PrintLeaderRow(PrintTarget& target, int labelColumn, const QString& label, int valueColumn,
                    const QString& text);
// The same for a label that holds a text the user typed (a section's name),
// printed as it stands, in as many lines as the printable width needs
// (TextWrap.h). When the label's last line leaves no room for the text, the
// text goes right-aligned on the next line, so that the two never overlap.
void PrintPlainLabelRow(PrintTarget& target, int labelColumn, const QString& label, int valueColumn,
                        const QString& text);
// The lines PrintPlainLabelRow takes: it ends all of them but the last.
int PlainLabelRowLines(PrintTarget& target, int labelColumn, const QString& label, int valueColumn,
                       const QString& text);

// The label at the label column; the value written with the format, with
// dot leaders, right-aligned on [W(templateText) + valueColumn]; the unit (if
// any) at valueColumn + 5.
void PrintValueRow(PrintTarget& target, const QString& format, int labelColumn, const QString& label,
                   int valueColumn, const QString& unit, const QString& templateText, double value);

// The captions of a forces block, "Ahead condition" centred on the column c
// and "Astern condition" on c + 30, ruled from c - 10 to c + 40: as rows,
// and printed as a block of their own.
ReportBlock ConditionHeads(int column);
void PrintConditionHeads(PrintTarget& target, int column);

// One forces row under PrintConditionHeads(column): the ahead value with dot
// leaders ending on [W(caption) + [2 x W(caption) + c]], the astern value
// right-aligned on [2 x W(caption) + c + 30], the captions being those of
// the heads.
void PrintConditionRow(PrintTarget& target, const QString& format, int labelColumn, const QString& label,
                       int column, Single ahead, Single astern);

// The strength-check table of a section on value column c (labels at the
// label column): heads, then bending, shear and equivalent stress with the
// rule (allowable) value of the ahead condition and the actual stress of each
// condition, a stress whose ratio is above 1 marked " *" and the table then
// closed by "*      not allowable".
//
// The heading says how the loads were found: "Strength checks - direct
// calculation", or for a horn "- simplified method", else "Strength checks";
// a recess table is headed "Check in way of recess" in italics instead
// (under a direct calculation or without a horn). A horn table (torsion
// given) begins with the torsional stresses, which have no rule value.
// The table is one block, kept on one page; it ends its last line.
struct StrengthCheckTable {
    const SectionChecks& checks;
    bool directCalculation = false;
    bool recess = false;
    const Fixed<Single, 1, 2>* torsion = nullptr;
};
void PrintStrengthChecks(PrintTarget& target, const StrengthCheckTable& table, int labelColumn, int column);
