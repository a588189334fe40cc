/*
 * Prints the result page for the blade's plate fields: material rows, a table of field centres,
 * then a thickness table and a web table for each reinforcement choice, and closing notes. The
 * tables read plates and results through one PlateTables record, using the same index from 1 to
 * its count. PrintGroupedRows runs the row loop for all of them and is given lambdas for the head,
 * the choice of fields and the row, so grouping and page breaks are handled in one place. In the
 * thickness and web tables the row lambdas also record whether a value was marked, which decides
 * the notes printed after the loop.
 */
#include "PrBladePlating.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportBlock.h"
#include "ResultRows.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/GeneralTools.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kValueColumn = 90;
// Right edge of the title and of the thickness and web tables. The plate geometry table is
// narrower and works out its own edge.
constexpr int kRightColumn = 100;
constexpr int kRowsPerGroup = 5;
// The lines asked of the page before the title with the material rows, and
// before a choice's subtitle with the head and first row of its thickness
// table (10 for the second choice). A choice head prints 8 lines and asks for
// one more, so that it never fills a page to its last line.
constexpr int kTitleBlockLines = 9;
constexpr int kChoiceHeadLines = 9;

// One format for coordinates and spacings in metres and thicknesses in millimetres; the material
// factor has a format of its own.
const QString kValueFormat = QStringLiteral("#0.000");

// Plate fields with a row in a table, read from the blade and its results
// side by side.
struct PlateTables {
    // Both arrays are held by reference, so the project and the plating results must outlive this
    // record.
    const ZArray<TY_Plate>& plates;
    const ZArray<PlateResult>& results;
    // The highest index valid in both arrays; the loops start at 1.
    int count = 0;
    // Read by the web table only, to leave out the rule spacings.
    bool yacht = false;
};

QString FormatTableValue(Single value)
{
    return FormatNumber(value, kValueFormat);
}

// Rows of plate fields 1 to count in groups of five with an empty line
// between groups; a page break repeats the head and starts a new group.
// The page test runs for every field, due or not, so a page may break (and
// repeat the head) before a field that prints nothing.
void PrintGroupedRows(PrintTarget& target, int count, const std::function<void()>& printHead,
                      const std::function<bool(int)>& isDue, const std::function<void(int)>& printRow)
{
    printHead();
    // Counts the rows printed in the current group, not the fields passed. With fields 2 and 4 not
    // due, the first group is 1, 3, 5, 6, 7, and field 8 comes after the empty line.
    int printed = 0;
    for (int i = 1; i <= count; ++i) {
        // A row after a group of five comes one line lower.
        if (NewPageIfNeeded(target, printed == kRowsPerGroup ? 2 : 1)) {
            // After a page break the repeated head separates the groups, so no empty line is added
            // as well.
            printHead();
            printed = 0;
        } else if (printed == kRowsPerGroup) {
            // The last row has already ended its line, so this leaves one line empty. The count
            // goes back to 0 even if field i prints nothing, which keeps the gap from being
            // repeated at the next field.
            target.EndLine();
            printed = 0;
        }
        if (!isDue(i))
            continue;
        printRow(i);
        target.EndLine();
        ++printed;
    }
}

// The notes under a thickness or web table, kept off the page's foot; the
// last line stays open. The note on a value not allowable asks for 4 lines
// for its 3, so that a line stays free under it.
void PrintTableNotes(PrintTarget& target, bool notAllowable)
{
    // The table rows end their own lines, so the first EndLine below leaves an empty line under
    // the table. Without the mark note that makes 2 lines: the empty one and the (t0) line.
    NewPageIfNeeded(target, notAllowable ? 4 : 2);
    if (notAllowable) {
        target.EndLine();
        PrintAtColumn(target, 3, QStringLiteral(" *     not allowable value"), true);
    }
    target.EndLine();
    PrintAtColumn(target, 3, QStringLiteral("(t0)   thickness values without the material correction"), true);
}

// The tabs 20 and 35 must agree with those in PrintPlateGeometryTable. The head texts start at the
// tab, while the values are centred on it.
void PrintPlateGeometryHeader(PrintTarget& target)
{
    // The rules run from the left edge to a little beyond the Zg column.
    const double right = TabX(target, 35) + 2;
    ReportBlock head;
    head.AddRuleTo(right);
    head.AddLine([](PrintTarget& t) { PrintCentered(t, 28, QStringLiteral("Geometry (m)")); });
    head.AddLine([](PrintTarget& t) {
        PrintAtColumn(t, 3, QStringLiteral("Plate nb."));
        PrintAtColumn(t, 20, QStringLiteral("Xg"));
        PrintAtColumn(t, 35, QStringLiteral("Zg"));
    });
    head.AddRuleTo(right);
    head.Print(target);
}

// Each field up to the count gets a row here, with or without a reinforcement; the later tables
// skip fields where the choice is not present.
void PrintPlateGeometryTable(PrintTarget& target, const PlateTables& tables)
{
    PrintGroupedRows(
        target, tables.count, [&] { PrintPlateGeometryHeader(target); }, [](int) { return true; },
        [&](int i) {
            // The centre is a point in the blade's plane: u is printed as Xg and v as Zg.
            const TY_PointUV& centre = tables.plates(i).CG;
            PrintAtColumn(target, 5, QString::number(i));
            PrintCentered(target, 20, FormatTableValue(centre.u));
            PrintCentered(target, 35, FormatTableValue(centre.v));
        });
}

// The reinforcement type centred on its column, moved left where a long
// name would run into the rule thickness that follows it.
void PrintTypeName(PrintTarget& target, const QString& name, const QString& ruleThickness)
{
    const double width = target.TextWidth(name);
    // The rule thickness is aligned by its decimal point at tab 82, so its whole digits reach left
    // of the tab. For "12.500" the width of "12" and one column of space are taken off. If there
    // were no point, left(-1) would return the whole text and reserve room for all of it.
    const double ruleStart =
        TabX(target, 82) - target.TextWidth(ruleThickness.left(ruleThickness.indexOf(u'.'))) - target.ColumnWidth();
    // With tabs one unit apart and a rule text starting at 79, a name 30 wide starts at 45,
    // centred on 60, as the limit is 49. A name 44 wide would start at 38 but is held to 35, so it
    // ends at 79.
    target.CurrentX = std::min(TabX(target, 60) - width / 2, ruleStart - width);
    target.Print(name);
}

// The heads at tabs 10, 20, 30, 83 and 93 start one tab to the right of where
// PrintPlateThicknessTable aligns the decimals, so shift both together.
void PrintPlateThicknessHeader(PrintTarget& target, int choice)
{
    ReportBlock head;
    head.AddRule(1, kRightColumn);
    head.AddLine([choice](PrintTarget& t) {
        PrintCentered(t, 19, QStringLiteral("Plate"));
        PrintCentered(t, 76, QStringLiteral("Reinforcement ") + QString::number(choice));
    });
    head.AddLine([](PrintTarget& t) {
        PrintCentered(t, 4, QStringLiteral("Plate"));
        PrintAtColumn(t, 10, QStringLiteral("t act"));
        PrintAtColumn(t, 20, QStringLiteral("  tF"));
        PrintAtColumn(t, 30, QStringLiteral(" (t0)"));
        PrintCentered(t, 60, QStringLiteral("Type"));
        PrintAtColumn(t, 83, QStringLiteral("t rul"));
        PrintAtColumn(t, 93, QStringLiteral(" (t0)"));
    });
    head.AddLine([](PrintTarget& t) {
        PrintCentered(t, 3, QStringLiteral("nb."));
        for (int column : {10, 20, 30, 83, 93})
            PrintAtColumn(t, column, QStringLiteral("(mm)"));
    });
    head.AddRule(1, kRightColumn);
    head.Print(target);
}

void PrintPlateThicknessTable(PrintTarget& target, const PlateTables& tables, int choice)
{
    // Once set it stays set across page breaks, so the note under the table also covers marked
    // rows on earlier pages.
    bool notAllowable = false;
    PrintGroupedRows(
        target, tables.count, [&] { PrintPlateThicknessHeader(target, choice); },
        [&](int i) { return tables.results(i).Reinf(choice).Present != 0; },
        [&](int i) {
            const TY_Plate& plate = tables.plates(i);
            const PlateResult& result = tables.results(i);
            const ReinforcementResult& reinforcement = result.Reinf(choice);
            // The mark follows the stored ratio of this choice, not a comparison of the printed
            // thicknesses.
            const bool fails = IsAboveLimit(reinforcement.ThicknessRatio);
            notAllowable = notAllowable || fails;
            // The blade keeps the two choices in separate members, while the results are indexed
            // by choice. A choice other than 1 reads the second pair.
            const Single actual = choice == 1 ? plate.Thick1 : plate.Thick2;
            const Long type = choice == 1 ? plate.ReinfType1 : plate.ReinfType2;
            PrintCentered(target, 3, QString::number(i));
            PrintDecimalAligned(target, 9, FormatTableValue(actual) + WideMark(fails));
            // tF and its (t0) value belong to the field and are the same in the tables of both
            // choices; the rule values at tabs 82 and 92 belong to the reinforcement.
            PrintDecimalAligned(target, 19, FormatTableValue(result.TRule));
            PrintDecimalAligned(target, 29, FormatTableValue(result.TRule0));
            // Formatted ahead of the type name, because PrintTypeName needs its digits to know how
            // far right the name may reach.
            const QString rule = FormatTableValue(reinforcement.TPlate);
            PrintTypeName(target, ShortPlateTypeName(type), rule);
            PrintDecimalAligned(target, 82, rule);
            PrintDecimalAligned(target, 92, FormatTableValue(reinforcement.TPlate0));
        });
    PrintTableNotes(target, notAllowable);
}

// Printed straight to the target instead of through a ReportBlock, with its own page test before
// the first rule. The head's 6 lines are two rules and four lines of text.
void PrintWebHeader(PrintTarget& target, int choice)
{
    const double right = TabX(target, kRightColumn);
    const QString reinforcement = QStringLiteral("Reinf ") + QString::number(choice);
    // 7 lines asked for the head's 6, so that a line stays free under it.
    NewPageIfNeeded(target, 7);
    PrintRuleLine(target, right, TabX(target, 1));
    PrintCentered(target, 28, QStringLiteral("Vertical Webs"));
    PrintCentered(target, 78, QStringLiteral("Horizontal Webs"));
    target.EndLine();
    PrintCentered(target, 4, QStringLiteral("Plate"));
    PrintCentered(target, 16, QStringLiteral("Spacing"));
    PrintCentered(target, 39, QStringLiteral("Thickness (mm)"));
    PrintCentered(target, 67, QStringLiteral("Spacing"));
    PrintCentered(target, 89, QStringLiteral("Thickness (mm)"));
    target.EndLine();
    PrintCentered(target, 3, QStringLiteral("nb."));
    PrintCentered(target, 16, QStringLiteral("(m)"));
    PrintCentered(target, 39, reinforcement);
    PrintCentered(target, 67, QStringLiteral("(m)"));
    PrintCentered(target, 89, reinforcement);
    target.EndLine();
    // The eight tabs are the ones PrintWebTable aligns its values to: 9 to 42 for the vertical
    // webs with the X spacing, 60 to 92 for the horizontal webs with the Z spacing. A column moved
    // here must be moved there too.
    const std::pair<int, const char*> heads[] = {{9, "spacX"},  {19, " rule"},    {32, "  t rul"}, {42, "  (t0)"},
                                                 {60, "spacZ"}, {70, " rule"},    {82, "  t rul"}, {92, "  (t0)"}};
    for (const auto& [column, text] : heads)
        PrintAtColumn(target, column, QString::fromLatin1(text));
    target.EndLine();
    PrintRuleLine(target, right, TabX(target, 1));
}

// The web spacings against their rule spacings and the rule web
// thicknesses. The yacht rules give no rule spacing: those cells stay empty
// and the spacings unmarked.
void PrintWebTable(PrintTarget& target, const PlateTables& tables, int choice)
{
    // The spacings belong to the field, so both choices show the same spacings and marks; only the
    // web thicknesses change with the choice.
    bool notAllowable = false;
    PrintGroupedRows(
        target, tables.count, [&] { PrintWebHeader(target, choice); },
        [&](int i) { return tables.results(i).Reinf(choice).Present != 0; },
        [&](int i) {
            const PlateResult& result = tables.results(i);
            const ReinforcementResult& reinforcement = result.Reinf(choice);
            QString spacingX = FormatTableValue(result.SpacingX);
            QString spacingZ = FormatTableValue(result.SpacingZ);
            QString ruleX;
            QString ruleZ;
            // For yachts the flag above stays false, so only the (t0) note is printed under this
            // table.
            if (!tables.yacht) {
                const bool failsX = IsAboveLimit(result.SpacingXRatio);
                const bool failsZ = IsAboveLimit(result.SpacingZRatio);
                notAllowable = notAllowable || failsX || failsZ;
                spacingX += WideMark(failsX);
                spacingZ += WideMark(failsZ);
                // The rule spacings are filled in only here; otherwise the empty texts go through
                // the same print calls below, and the row keeps one layout.
                ruleX = FormatTableValue(result.SpacingXRule);
                ruleZ = FormatTableValue(result.SpacingZRule);
            }
            PrintCentered(target, 3, QString::number(i));
            PrintDecimalAligned(target, 9, spacingX);
            PrintDecimalAligned(target, 19, ruleX);
            PrintDecimalAligned(target, 32, FormatTableValue(reinforcement.TVertWeb));
            PrintDecimalAligned(target, 42, FormatTableValue(reinforcement.TVertWeb0));
            PrintDecimalAligned(target, 60, spacingZ);
            PrintDecimalAligned(target, 70, ruleZ);
            PrintDecimalAligned(target, 82, FormatTableValue(reinforcement.THorWeb));
            PrintDecimalAligned(target, 92, FormatTableValue(reinforcement.THorWeb0));
        });
    PrintTableNotes(target, notAllowable);
}

void PrintChoiceTables(PrintTarget& target, const PlateTables& tables, int choice)
{
    target.EndLine();
    PrintPlateThicknessTable(target, tables, choice);
    // The table notes leave their last line open, so the first of these calls closes it and the
    // other two leave empty lines.
    for (int k = 0; k < 3; ++k)
        target.EndLine();
    PrintWebTable(target, tables, choice);
    for (int k = 0; k < 3; ++k)
        target.EndLine();
}

bool HasSecondChoice(const PlateTables& tables)
{
    // One field with a second reinforcement is enough to print that section; without this test its
    // tables would come out as heads and notes with no rows.
    for (int i = 1; i <= tables.count; ++i)
        if (tables.results(i).Reinf(2).Present != 0)
            return true;
    return false;
}

void PrintPlatingMaterial(PrintTarget& target, const TY_Rudder& project, const PlatingResult& plating)
{
    const Long ruleSet = project.ShipData.RuleSet;
    // The strengths are looked up in the ship's material list by the material index of the blade
    // contour.
    const MaterialStrengths blade =
        StrengthsOf(project.ShipData.Materials, project.RudderData.Blade.Contour.iMat);
    PrintLeaderRow(target, 1, QStringLiteral("Blade material  (Yield / Tensile)"), kValueColumn,
                   YieldTensileText(blade, QStringLiteral(" (N/mm2)")));
    target.EndLine();
    PrintLeaderRow(target, 1, QStringLiteral("Blade standard material  (Yield)"), kValueColumn, StandardYieldText());
    target.EndLine();
    const QString factorFormat = QStringLiteral("### ##0.000");
    // Only a single-plate blade under the yacht rules shows K1. All other cases show K, and the
    // inland rules just label it k0*k.
    if (ruleSet == codes::kYachts && project.RudderData.IsSinglePlate != 0)
        PrintLeaderRow(target, 1, QStringLiteral("Material factor k1"), kValueColumn,
                       FormatNumber(plating.K1, factorFormat));
    else
        PrintLeaderRow(target, 1,
                       ruleSet == codes::kInland ? QStringLiteral("Material factor k0*k")
                                                 : QStringLiteral("Material factor k"),
                       kValueColumn, FormatNumber(plating.K, factorFormat));
}

void PrintPlatingNotes(PrintTarget& target)
{
    for (int k = 0; k < 3; ++k)
        target.EndLine();
    ReportBlock notes;
    // Three lines for two notes: the third text is indented to continue Note 2. The lambda copies
    // the text because the list is gone when the block is printed after the loop.
    for (const QString& note :
         {QStringLiteral("Note 1: Top and bottom plate are not checked in ") + ApplicationTitle(),
          QStringLiteral(
              "Note 2: Minimum section modulus of the connection with the rudder stock housing is not checked"),
          QStringLiteral("             in ") + ApplicationTitle()})
        notes.AddLine([note](PrintTarget& t) { PrintAtColumn(t, 1, note, true); });
    notes.Print(target);
}

} // namespace

void PrintBladePlating(PrintTarget& target, const TY_Rudder& project, const PlatingResult& plating)
{
    const ZArray<TY_Plate>& plates = project.RudderData.Blade.Plates;
    // The smaller upper bound wins: with 14 plates and results for 12, the tables cover fields 1
    // to 12 and neither array is read past its end.
    const PlateTables tables{plates, plating.PlateResults,
                             std::min(plates.UBound(), plating.PlateResults.UBound()),
                             project.ShipData.RuleSet == codes::kYachts};

    NewPageIfNeeded(target, kTitleBlockLines);
    target.EndLine();
    target.EndLine();
    PrintTitle(target, QStringLiteral("BLADE PLATING"), TabX(target, kRightColumn), 1);
    target.EndLine();
    // The title is already printed at this point. Returning here also leaves out the material rows
    // and the closing notes.
    if (tables.count == 0) {
        PrintAtColumn(target, 1, QStringLiteral("No computation was made for blade plating!"));
        return;
    }
    target.EndLine();
    PrintPlatingMaterial(target, project, plating);
    for (int k = 0; k < 3; ++k)
        target.EndLine();
    PrintPlateGeometryTable(target, tables);
    for (int k = 0; k < 3; ++k)
        target.EndLine();

    // Tested before the subtitle, so that it is not left at the foot of a page with its table on
    // the next.
    NewPageIfNeeded(target, kChoiceHeadLines);
    PrintSubtitle(target, 1, QStringLiteral("Main Reinforcement"));
    PrintChoiceTables(target, tables, 1);
    if (HasSecondChoice(tables)) {
        // The maximum is 10 now, since kChoiceHeadLines is 9. If that constant grows beyond 10,
        // this test grows with it.
        NewPageIfNeeded(target, std::max(10, kChoiceHeadLines));
        PrintSubtitle(target, 1, QStringLiteral("Additional Reinforcement - second choice"));
        PrintChoiceTables(target, tables, 2);
    }
    PrintPlatingNotes(target);
}

QString ShortPlateTypeName(Long reinforcementType)
{
    QString name = ReinforcementName(reinforcementType);
    // Applied one after another, each to the result of the last: "linked to the coupling flange"
    // becomes "linked to the coupl.flange", then "linked to coupl.flange", then " - coupl.flange".
    // Each pair replaces all its matches, and the case must agree, so a capital "Without" stays.
    const std::pair<const char*, const char*> replacements[] = {
        {"coupling flange", "coupl.flange"}, {"at boundary", "bound."}, {"without", "no"},
        {"the ", ""},                        {"linked to ", " - "},     {"(semi-spade)", ""}};
    for (const auto& [from, to] : replacements)
        name.replace(QString::fromLatin1(from), QString::fromLatin1(to), Qt::CaseSensitive);
    return name;
}
