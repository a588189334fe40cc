#include "PrBladeGeometryData.h"

#include "NumberFormat.h"
#include "PageFlow.h"
#include "ReportDrawing.h"
#include "ResultRows.h"
#include "TableHeads.h"
#include "TextPrimitives.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/GeneralTools.h"

namespace {

const QString kLengthPattern = QStringLiteral("# ##0.000");
const QString kUserSystemNote = QStringLiteral("(*) in the user reference system");
const QString kNodeCaptionX = QStringLiteral("X (*)");
const QString kNodeCaptionZ = QStringLiteral("Z (*)");

constexpr int kLabelColumn = 1;
constexpr int kValueColumn = 60;
constexpr int kBearingNameColumn = 80;
constexpr int kNodeColumn = 11;

QString Metres(Single value)
{
    return FormatNumber(value, kLengthPattern) + QStringLiteral(" (m)");
}

void PrintNodeHeader(PrintTarget& target)
{
    PrintThreeColumnHeader(target, kNodeColumn, kValueColumn, kBearingNameColumn, QStringLiteral("Node nb."),
                           kNodeCaptionX, kNodeCaptionZ, QStringLiteral("(m)"), QStringLiteral("(m)"));
}

// The node rows in groups of five; a row that does not fit begins a new
// page under the table's head.
void PrintNodeTable(PrintTarget& target, const ZArray<TY_PointUV>& nodes)
{
    NewPageWithSpace(target, 8);
    PrintNodeHeader(target);
    const int xColumn = ValueColumn(target, kValueColumn, 4, kNodeCaptionX);
    const int zColumn = ValueColumn(target, kBearingNameColumn, 4, kNodeCaptionZ);
    for (int i = 1; i <= nodes.UBound(); ++i) {
        if (i > 1 && (i - 1) % 5 == 0)
            target.EndLine();
        if (NewPageIfNeeded(target, 1))
            PrintNodeHeader(target);
        PrintCentered(target, kNodeColumn, FormatNumber(i, QStringLiteral("##0")));
        PrintDotLeaderRight(target, xColumn, FormatNumber(nodes(i).u, kLengthPattern));
        PrintRightAligned(target, zColumn, FormatNumber(nodes(i).v, kLengthPattern));
        target.EndLine();
    }
    NewPageIfNeeded(target, 1);
    PrintAtColumn(target, kLabelColumn, kUserSystemNote, true);
}

void PrintValueLine(PrintTarget& target, const QString& label, const QString& value)
{
    PrintLeaderRow(target, kLabelColumn, label, kValueColumn, value);
    target.EndLine();
}

void PrintStockData(PrintTarget& target, const TY_RudderData& rudder, const MaterialsRef& materials, double right)
{
    NewPageWithSpace(target, 5);
    PrintBlockHeading(target, QStringLiteral("Stock Data"), right);
    PrintValueLine(target, QStringLiteral("X stock (*)"), Metres(rudder.X));

    const CMat* material = rudder.iMat > 0 ? materials.Item(rudder.iMat) : nullptr;
    PrintValueLine(target, QStringLiteral("Stock material"),
                   material ? MaterialShortName(*material) + FormatNumber(material->Yield(), QStringLiteral("### ##0"))
                            : QString::fromLatin1(kNoMaterialText));

    if (materials.Count() == 0 || rudder.BearMat == 0)
        PrintValueLine(target, QStringLiteral("Bearing material"), QString::fromLatin1(kNoMaterialText));
    else {
        PrintLeaderRow(target, kLabelColumn, QStringLiteral("Bearing material"), kBearingNameColumn,
                       BearingMaterialName(rudder.BearMat));
        target.EndLine();
    }
    PrintAtColumn(target, kLabelColumn, kUserSystemNote, true);
    NewLines(target, 3);
}

// The block of stock bearing k (1 lower or only, 2 upper); the last row
// is left open.
void PrintStockBearing(PrintTarget& target, const TY_RudderData& rudder, int k, const QString& title)
{
    NewPageWithSpace(target, 7);
    PrintSubtitle(target, kLabelColumn, title);
    target.EndLine();
    PrintValueLine(target, QStringLiteral("Z at midspan (Z%1)").arg(k), Metres(rudder.ZMid(k)));
    PrintValueLine(target, QStringLiteral("Stock diameter at Z%1").arg(k), Metres(rudder.DSto(k)));
    PrintValueLine(target, QStringLiteral("Bearing height"), Metres(rudder.HBear(k)));
    PrintLeaderRow(target, kLabelColumn, QStringLiteral("Bearing inner diameter"), kValueColumn,
                   Metres(rudder.DiBear(k)));
}

} // namespace

void PrintBladeGeometryData(PrintTarget& target, TY_Rudder& project, const TY_TraceInfo& options)
{
    const TY_RudderData& rudder = project.RudderData;
    const ZArray<TY_PointUV>& nodes = rudder.Blade.Contour.Nodes;
    ZArray<Integer> columns;
    ToIntegerArray(columns, {1, 60, 80, 100});
    const double right = TableRightX(target, columns);

    PrintItemTitle(target, QStringLiteral("BLADE GEOMETRY"), right);
    NewPageWithSpace(target, 3);
    PrintBlockHeading(target, QStringLiteral("Nodes description"), right);
    if (nodes.IsDim())
        PrintNodeTable(target, nodes);
    else
        PrintAtColumn(target, kLabelColumn, QStringLiteral("No input for nodes!"));
    NewLines(target, 2);

    PrintStockData(target, rudder, project.ShipData.Materials, right);
    const bool oneBearing = codes::RudderTypeHasOneStockBearing(rudder.eRudderType);
    PrintStockBearing(target, rudder, 1,
                      oneBearing ? QStringLiteral("Zodoze stock bearing") : QStringLiteral("Lower rudder stock bearing"));
    NewLines(target, 2);
    if (!oneBearing)
        PrintStockBearing(target, rudder, 2, QStringLiteral("Upper rudder stock bearing"));

    if (nodes.IsDim())
        PrintDrawingPage(target, QStringLiteral("Blade geometry:"), right, 0, options, kReportBladeView, project);
}
