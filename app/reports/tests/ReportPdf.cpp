/*
 * Turns a fixture project into the page texts that report tests compare. A project is read,
 * computed with the flags asked, printed to a PDF file and read back as a list of pages. Both
 * report printers go through one shared routine, which prepares the printer, the target and the
 * settings and leaves the actual printing to a callback. Results must be computed before they are
 * printed, and the printer must be gone before the file is read.
 */
#include "ReportPdf.h"

#include "reports/PrintDrivers.h"
#include "reports/PrintItems.h"
#include "reports/PrintTarget.h"

#include "core/RudderFile.h"
#include "kernel/ComputationDriver.h"
#include "kernel/ProjectOpening.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The list reaches just to the highest item: {2, 5} gives six flags with 2 and 5 set. An empty
// list gives one false flag, and a repeated item changes nothing. Items must not be negative, as
// they are used as indexes.
QList<Integer> ItemFlags(const QList<int>& items)
{
    int last = 0;
    for (int item : items)
        last = qMax(last, item);
    QList<Integer> flags(last + 1, kFalse);
    for (int item : items)
        flags[item] = kTrue;
    return flags;
}

QStringList PrintReportPdf(const QList<int>& items, const ReportOptions& options,
                           const std::function<void(PrintTarget&, TY_PrintSettings&)>& print)
{
    // Removes the temporary file when the function returns, so it has to outlive the reading of
    // the pages.
    QTemporaryDir dir;
    const QString path = options.pdfPath.isEmpty() ? dir.filePath(QStringLiteral("report.pdf")) : options.pdfPath;
    {
        // The inner block ends the target first and then the printer, which completes the PDF file
        // before PdfPages opens it.
        const std::unique_ptr<QPrinter> printer = PdfPrinter(path);
        if (options.paper)
            printer->setPageLayout(*options.paper);
        PrintTarget target(*printer);
        target.PrintedBlocks = options.blocks;
        EXPECT_TRUE(target.IsActive()) << "cannot write " << path.toStdString();
        TY_PrintSettings settings = options.settings;
        // Replaces any item flags that the caller's settings carried.
        settings.PrintItems = ItemFlags(items);
        print(target, settings);
    }
    return PdfPages(path);
}

} // namespace

TY_Rudder FixtureProject(const QString& fileName)
{
    EnsureGuiApplication();
    TY_Rudder project;
    const QString path = QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + fileName;
    EXPECT_GT(OpenRudderFile(path, project), 0.0f) << path.toStdString();
    return project;
}

TY_ResRudder ComputeProject(TY_Rudder& project, std::initializer_list<int> asked)
{
    TY_ResRudder results;
    for (int flag : asked)
        results.StatusFlags(flag) = kTrue;
    // Set even when no assessment is asked; all flags must stand before the run.
    results.StatusFlags(kUseDirectCalculation) = kTrue;
    RunComputation(project, results);
    return results;
}

ZArray<Integer> AllSections(int count)
{
    // A count of zero or less leaves the array as constructed, which is also how ReportOptions
    // says that no section is chosen.
    ZArray<Integer> selection;
    if (count > 0) {
        selection.ReDim(1, count);
        for (int i = 1; i <= count; ++i)
            selection(i) = kTrue;
    }
    return selection;
}

namespace {

QList<int> ItemsBelow(int count)
{
    QList<int> items;
    for (int item = 0; item < count; ++item)
        items << item;
    return items;
}

}  // namespace

QList<int> EveryDataItem()
{
    return ItemsBelow(kDataItemCount);
}

QList<int> EveryResultItem()
{
    return ItemsBelow(kResultItemCount);
}

TY_PrintSettings ReportTestSettings()
{
    TY_PrintSettings settings;
    settings.LeftMargin = 2.8f;
    settings.BottomMargin = 1.2f;
    settings.FootMargin = 0.9f;
    settings.FontName = QStringLiteral("Arial");
    settings.FontSize = 10;
    settings.SymbolFont = QStringLiteral("Symbol");
    settings.PageNumber = 1;
    settings.User = QStringLiteral("Test User");
    settings.Organisation = QStringLiteral("Test Organisation");
    return settings;
}

QStringList PrintResultReportPdf(const TY_Rudder& project, const TY_ResRudder& results, const QList<int>& items,
                                 const ReportOptions& options)
{
    return PrintReportPdf(items, options, [&](PrintTarget& target, TY_PrintSettings& settings) {
        PrintResultItems(target, project, results, settings, options.blade, options.horn);
    });
}

QStringList PrintDataReportPdf(const TY_Rudder& project, const QList<int>& items, const ReportOptions& options)
{
    return PrintReportPdf(items, options, [&](PrintTarget& target, TY_PrintSettings& settings) {
        PrintDataItems(target, project, settings, options.blade, options.horn);
    });
}
