/*
 * Prints the blade geometry in a fixed order: the contour's node table, the stock data, one or two
 * stock bearings, and a drawing when there are nodes. Lines that belong together are gathered as
 * functions in a ReportBlock and run when the block is printed. The headings and the drawing share
 * one right edge, worked out at the start from the table's columns.
 */
#include "PrBladeGeometryData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportBlock.h"
#include "ReportDrawing.h"
#include "ResultRows.h"
#include "TableHeads.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/GeneralTools.h"
#include "core/StockFields.h"

namespace {

const QString kLengthPattern = QStringLiteral("# ##0.000");
const QString kUserSystemNote = QStringLiteral("(*) in the user reference system");
// The captions serve both the table's head and the placing of the values, so the two work from the
// same text.
const QString kNodeCaptionX = QStringLiteral("X (*)");
const QString kNodeCaptionZ = QStringLiteral("Z (*)");

constexpr int kLabelColumn = 1;
constexpr int kValueColumn = 60;
// Also the column of the nodes' Z values.
constexpr int kBearingNameColumn = 80;
constexpr int kNodeColumn = 11;

QString Metres(Single value)
{
    // 1250 prints as "1 250.000 (m)" and 1.25 as "1.250 (m)".
    return FormatNumber(value, kLengthPattern) + QStringLiteral(" (m)");
}

void PrintNodeHeader(PrintTarget& target)
{
    PrintThreeColumnHeader(target, kNodeColumn, kValueColumn, kBearingNameColumn, QStringLiteral("Node nb."),
                           kNodeCaptionX, kNodeCaptionZ, QStringLiteral("(m)"), QStringLiteral("(m)"));
}

// The node rows in groups of five; a row that does not fit begins a new
// page under the table's head. Then the note.
void PrintNodeTable(PrintTarget& target, const ZArray<TY_PointUV>& nodes)
{
    // Room is asked for before the head is printed, as the rows below are placed only one by one.
    NewPageWithSpace(target, 8);
    PrintNodeHeader(target);
    const int xColumn = ValueColumn(target, kValueColumn, 4, kNodeCaptionX);
    const int zColumn = ValueColumn(target, kBearingNameColumn, 4, kNodeCaptionZ);
    for (int i = 1; i <= nodes.UBound(); ++i) {
        // The empty line comes before rows 6, 11, 16 and so on; row 1 needs its own test, since (1
        // - 1) % 5 is 0 too.
        if (i > 1 && (i - 1) % 5 == 0)
            target.EndLine();
        ReportBlock row;
        row.AddLine([i, node = nodes(i), xColumn, zColumn](PrintTarget& t) {
            PrintCentered(t, kNodeColumn, FormatNumber(i, QStringLiteral("##0")));
            PrintDotLeaderRight(t, xColumn, FormatNumber(node.u, kLengthPattern));
            PrintRightAligned(t, zColumn, FormatNumber(node.v, kLengthPattern));
        });
        row.PrintUnderHead(target, PrintNodeHeader);
    }
    ReportBlock note;
    note.AddLine([](PrintTarget& t) { PrintAtColumn(t, kLabelColumn, kUserSystemNote, true); });
    note.Print(target);
}

void AddValueLine(ReportBlock& block, const QString& label, const QString& value, int valueColumn = kValueColumn)
{
    // The texts are captured by value: callers pass temporaries that are gone when the block is
    // printed.
    block.AddLine([label, value, valueColumn](PrintTarget& t) {
        PrintLeaderRow(t, kLabelColumn, label, valueColumn, value);
    });
}

// The stock data kept together, a new page beginning with an empty line
// above them; the note below them is not kept with them.
void PrintStockData(PrintTarget& target, const TY_RudderData& rudder, const MaterialsRef& materials, double right)
{
    ReportBlock block;
    block.AddBlockHeading(QStringLiteral("Stock Data"), right);
    AddValueLine(block, FieldCaptionText(fields::kStockAxisX) + QStringLiteral(" (*)"), Metres(rudder.X));

    // With an iMat of 0 or below no lookup is made, and the line shows the text for no material.
    const CMat* material = rudder.iMat > 0 ? materials.Item(rudder.iMat) : nullptr;
    AddValueLine(block, FieldCaptionText(fields::kStockMaterial),
                 material ? MaterialShortName(*material) + FormatNumber(material->Yield(), QStringLiteral("### ##0"))
                          : QString::fromLatin1(kNoMaterialText));

    const QString bearingMaterial = FieldCaptionText(fields::kStockBearingMaterial);
    // With an empty materials list the bearing material is shown as none too, even when BearMat is
    // set. A name is printed at column 80 rather than 60.
    if (materials.Count() == 0 || rudder.BearMat == 0)
        AddValueLine(block, bearingMaterial, QString::fromLatin1(kNoMaterialText));
    else
        AddValueLine(block, bearingMaterial, BearingMaterialName(rudder.BearMat), kBearingNameColumn);
    block.Print(target, 1);
    PrintAtColumn(target, kLabelColumn, kUserSystemNote, true);
    NewLines(target, 3);
}

// The block of stock bearing k (1 lower or only, 2 upper), titled and
// labelled as its frame on the form; a new page begins with an empty line
// above it.
void PrintStockBearing(PrintTarget& target, const TY_RudderData& rudder, int k)
{
    // The captions depend on the rudder type as well as on k, while the values are read by k
    // alone.
    const fields::StockBearingFields& bearing = fields::StockBearingFieldsOf(rudder.eRudderType, k);
    ReportBlock block;
    block.AddSubtitle(kLabelColumn, QString::fromUtf8(bearing.frame));
    block.AddEmpty();
    AddValueLine(block, FieldCaptionText(bearing.level), Metres(rudder.ZMid(k)));
    AddValueLine(block, FieldCaptionText(bearing.diameter), Metres(rudder.DSto(k)));
    AddValueLine(block, FieldCaptionText(bearing.height), Metres(rudder.HBear(k)));
    AddValueLine(block, FieldCaptionText(bearing.innerDiameter), Metres(rudder.DiBear(k)));
    block.Print(target, 1);
}

} // namespace

void PrintBladeGeometryData(PrintTarget& target, const TY_Rudder& project, const TY_TraceInfo& options)
{
    const TY_RudderData& rudder = project.RudderData;
    const ZArray<TY_PointUV>& nodes = rudder.Blade.Contour.Nodes;
    ZArray<Integer> columns;
    // 1, 60 and 80 repeat the column constants above and have to change with them.
    ToIntegerArray(columns, {1, 60, 80, 100});
    const double right = TableRightX(target, columns);

    PrintItemTitle(target, QStringLiteral("BLADE GEOMETRY"), right);
    NewPageWithSpace(target, 3);
    PrintBlockHeading(target, QStringLiteral("Nodes description"), right);
    // The table is printed only for a dimensioned array, as its loop asks for UBound; the drawing
    // at the end keeps the same condition.
    if (nodes.IsDim()) {
        PrintNodeTable(target, nodes);
    } else {
        PrintAtColumn(target, kLabelColumn, QStringLiteral("No input for nodes!"));
        target.EndLine();
    }
    target.EndLine();

    PrintStockData(target, rudder, project.ShipData.Materials, right);
    PrintStockBearing(target, rudder, 1);
    target.EndLine();
    // Types with one stock bearing use only k = 1, so the fields of a second one are not looked up
    // for them.
    if (!codes::RudderTypeHasOneStockBearing(rudder.eRudderType))
        PrintStockBearing(target, rudder, 2);

    if (nodes.IsDim())
        PrintDrawingPage(target, QStringLiteral("Blade geometry:"), right, 0, options, kReportBladeView, project);
}
