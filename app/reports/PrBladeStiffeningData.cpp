/*
 * Prints the blade's stiffeners and plates as two tables, repeats the plate table for plates with
 * a second reinforcement choice, and closes with a drawing of the arrangement. The tables share a
 * pattern: a head function, a row function and a loop that prints the head again when a row moves
 * to a new page. Stiffeners and plates are handled independently, so a blade without stiffeners
 * still gets its plate tables, whereas a blade without plates ends the item early. The centroids
 * come from the plate records as they were stored earlier; nothing is computed here.
 */
#include "PrBladeStiffeningData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "PrBladePlating.h"
#include "ReportBlock.h"
#include "ReportDrawing.h"
#include "ResultRows.h"
#include "TableHeads.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/GeneralTools.h"
#include "kernel/BladePreparation.h"

#include <optional>

namespace {

const QString kValuePattern = QStringLiteral("##0.000");
const QString kNumberPattern = QStringLiteral("##0");

// The heads print these captions and the rows hand the same ones to ValueColumn to place their
// values, so one text has to serve both.
const QString kPositionCaption = QStringLiteral("Position");
const QString kCoordinateCaption = QStringLiteral("X or Z (*)");
const QString kAngleCaption = QStringLiteral("Angle (**)");
const QString kThicknessCaption = QStringLiteral("Thickness");

constexpr int kLabelColumn = 1;

const char* const kStiffenerNotes[] = {
    "(* )   if horizontal position, then X or Z means Z; else X or Z means X (in the user reference system)",
    "(**)   for almost verticals, the X coordinate is the X coordinate of the bottom intersection point,",
    "        between stiffener ans blade edges; ",
    "        the angle is defined between the vertical in the given X, and the almost vertical stiffener ",
    "        (angle < 0 if stiffener inclined to the right, and angle > 0 if stiffener inclined to the left)"};

void PrintStiffenerTableHeader(PrintTarget& target)
{
    // Each entry gives a print column and the two lines of its caption; an empty first text leaves
    // the upper line blank.
    PrintTableHead(target,
                   {{11, QString(), QStringLiteral("Stiffener nb.")},
                    {40, QString(), kPositionCaption},
                    {60, kCoordinateCaption, QStringLiteral("(m)")},
                    {80, kAngleCaption, QStringLiteral("(deg.)")}},
                   1, 90);
}

void PrintPlateTableHeader(PrintTarget& target)
{
    PrintTableHead(target,
                   {{6, QString(), QStringLiteral("Plate nb.")},
                    {20, QStringLiteral("Xg"), QStringLiteral("(m)")},
                    {31, QStringLiteral("Zg"), QStringLiteral("(m)")},
                    {45, kThicknessCaption, QStringLiteral("(mm)")},
                    {90, QStringLiteral("Reinforcement"), QStringLiteral("type")}},
                   1, 100);
}

ReportBlock StiffenerRow(int i, const TY_Stiffener& stiffener)
{
    ReportBlock row;
    // Number and stiffener are captured by copy, since the block is returned and its line runs
    // later, in the caller.
    row.AddLine([i, stiffener](PrintTarget& target) {
        PrintCentered(target, 11, FormatNumber(i, kNumberPattern));
        // The code for no orientation is caught here and gets its own text, so
        // StiffenerPositionName is asked for real orientations only.
        const QString position = stiffener.Orientation == codes::kNoOrientation
                                     ? QStringLiteral("No position")
                                     : StiffenerPositionName(stiffener.Orientation);
        PrintDotLeaderRight(target, ValueColumn(target, 40, 4, kPositionCaption), position);
        PrintRightAligned(target, ValueColumn(target, 60, 2, kCoordinateCaption),
                          FormatNumber(stiffener.Position, kValuePattern));
        // The angle has a meaning for almost vertical stiffeners alone; other orientations show
        // dashes, whatever angle the record holds.
        if (stiffener.Orientation == codes::kAlmostVerticalStiffener)
            PrintRightAligned(target, ValueColumn(target, 80, 2, kAngleCaption),
                              FormatNumber(stiffener.Angle, kValuePattern));
        else
            PrintRightAligned(target, ValueColumn(target, 80, 1, kAngleCaption), QStringLiteral("--"));
    });
    return row;
}

// The stiffener rows in groups of five; a row that does not fit begins a
// new page under the table's head. Then the notes.
void PrintStiffeners(PrintTarget& target, const ZArray<TY_Stiffener>& stiffeners)
{
    NewPageWithSpace(target, 8);
    PrintStiffenerTableHeader(target);
    for (int i = 1; i <= stiffeners.UBound(); ++i) {
        // Sets an empty line before rows 6, 11, 16 and so on. The test for i > 1 is needed because
        // (1 - 1) % 5 is also 0 and would put a gap under the head.
        if (i > 1 && (i - 1) % 5 == 0)
            target.EndLine();
        StiffenerRow(i, stiffeners(i)).PrintUnderHead(target, PrintStiffenerTableHeader);
    }
    // The notes stay together, an empty line above them.
    ReportBlock notes;
    notes.AddEmpty();
    // The pointer is captured by copy; it leads to a string literal, which outlives the block.
    for (const char* note : kStiffenerNotes)
        notes.AddLine([note](PrintTarget& t) { PrintAtColumn(t, kLabelColumn, QString::fromLatin1(note)); });
    notes.Print(target, 1);
    target.EndLine();
}

// The centroid the rebuild of the zones stored; none for a plate whose
// outline has none.
std::optional<TY_PointUV> PlateCentroid(const TY_Plate& plate)
{
    // Asked before CG is read, because the field holds some point in either case and does not
    // itself tell whether the plate has a centroid. The empty optional carries that answer to the
    // row.
    if (!PlateHasCentroid(plate))
        return std::nullopt;
    return plate.CG;
}

// One plate row; "--" for the centroid of a plate that has none.
void PrintPlateRow(PrintTarget& target, int k, const TY_Plate& plate, Single thickness, Long reinforcement)
{
    // Both coordinates hang on this one value, so a row shows either two numbers or two dashes; u
    // goes under Xg and v under Zg.
    const std::optional<TY_PointUV> centroid = PlateCentroid(plate);
    const QString none = QStringLiteral("--");
    PrintCentered(target, 6, FormatNumber(k, kNumberPattern));
    PrintDotLeaderRight(target, ValueColumn(target, 20, 8, QStringLiteral("Xg")),
                        centroid ? FormatNumber(centroid->u, kValuePattern) : none);
    PrintRightAligned(target, ValueColumn(target, 31, 8, QStringLiteral("Zg")),
                      centroid ? FormatNumber(centroid->v, kValuePattern) : none);
    // Thickness and reinforcement arrive as arguments, not from the plate, because the same row
    // serves the first and the second choice. The plate itself supplies the centroid.
    PrintRightAligned(target, ValueColumn(target, 45, 2, kThicknessCaption), FormatNumber(thickness, kValuePattern));
    PrintDotLeaderRight(target, ValueColumn(target, 90, 6, kThicknessCaption), ShortPlateTypeName(reinforcement));
    target.EndLine();
}

// A plate row that does not fit begins a new page under the table's head.
// It asks for 4 lines, more than the row prints, so that lines stay free
// under it.
void PrintPlateRowOnPage(PrintTarget& target, int k, const TY_Plate& plate, Single thickness, Long reinforcement)
{
    // A true return means that a page was just begun, so the head has to come before the row;
    // otherwise the row continues the table already on the page.
    if (NewPageIfNeeded(target, 4))
        PrintPlateTableHeader(target);
    PrintPlateRow(target, k, plate, thickness, reinforcement);
}

// A second thickness other than 0 marks a plate with an additional choice. One such plate is
// enough for the extra table, and an array without plates gives false.
bool HasSecondChoice(const ZArray<TY_Plate>& plates)
{
    for (const TY_Plate& plate : plates)
        if (plate.Thick2 != 0)
            return true;
    return false;
}

void PrintPlates(PrintTarget& target, const ZArray<TY_Plate>& plates)
{
    NewPageWithSpace(target, 8);
    PrintPlateTableHeader(target);
    for (int k = 1; k <= plates.UBound(); ++k) {
        // The same grouping by five as for the stiffeners, with the first row kept close to the
        // head.
        if (k > 1 && (k - 1) % 5 == 0)
            target.EndLine();
        PrintPlateRowOnPage(target, k, plates(k), plates(k).Thick1, plates(k).ReinfType1);
    }
    if (!HasSecondChoice(plates))
        return;
    NewLines(target, 3);
    // 8 lines asked, more than the subtitle and head print, so that lines
    // stay free under them.
    NewPageIfNeeded(target, 8);
    PrintSubtitle(target, kLabelColumn, QStringLiteral("Additional reinforcement choice"));
    target.EndLine();
    PrintPlateTableHeader(target);
    // Rows keep the plate's number from the main table, so the numbering may jump: if plates 2 and
    // 7 alone have a second thickness, the rows read 2 and 7. There is no grouping by five here.
    for (int k = 1; k <= plates.UBound(); ++k)
        if (plates(k).Thick2 != 0)
            PrintPlateRowOnPage(target, k, plates(k), plates(k).Thick2, plates(k).ReinfType2);
}

} // namespace

void PrintBladeStiffeningData(PrintTarget& target, const TY_Rudder& project, const TY_TraceInfo& options)
{
    const TY_Blade& blade = project.RudderData.Blade;
    // TableRightX takes the columns as an integer array. The edge it gives is used for the item
    // title, both block headings and the drawing page, so they agree in width.
    ZArray<Integer> columns;
    ToIntegerArray(columns, {1, 40, 60, 80, 100});
    const double right = TableRightX(target, columns);

    PrintItemTitle(target, QStringLiteral("BLADE STIFFENING & REINFORCEMENT"), right);
    NewPageWithSpace(target, 3);
    PrintBlockHeading(target, QStringLiteral("Stiffening"), right);
    // Missing stiffeners cost a line of text and the item goes on, unlike missing plates further
    // down.
    if (blade.Stiffeners.IsDim()) {
        PrintStiffeners(target, blade.Stiffeners);
    } else {
        target.EndLine();
        PrintAtColumn(target, kLabelColumn, QStringLiteral("No stiffening input!"));
        target.EndLine();
    }

    // The heading stays with its subtitle.
    ReportBlock heading;
    // Title and subtitle are gathered in one block instead of being printed line by line, so that
    // a page break cannot be set between them.
    heading.AddEmpty();
    heading.AddBlockHeading(QStringLiteral("Blade Scantling - Reinforcement"), right);
    heading.AddEmpty();
    heading.AddSubtitle(kLabelColumn, QStringLiteral("Main Reinforcement"));
    heading.Print(target, 1);
    target.EndLine();
    if (!blade.Plates.IsDim()) {
        target.EndLine();
        PrintAtColumn(target, kLabelColumn, QStringLiteral("No reinforcement input!"));
        target.EndLine();
        // Leaving here also skips the drawing, which shows the plates.
        return;
    }
    PrintPlates(target, blade.Plates);
    PrintDrawingPage(target, QStringLiteral("Blade plates arrangement:"), right, 0, options, kReportStiffeningView,
                     project);
}
