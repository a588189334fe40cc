#include "PdfTargetFixture.h"

#include "core/CodeTables.h"
#include "kernel/ProjectRecompute.h"
#include "reports/PrDirectCalculationData.h"
#include "reports/PrHornSectionsResults.h"
#include "reports/PrStockResults.h"
#include "reports/PrintItems.h"
#include "reports/ReportBlock.h"
#include "reports/TextPrimitives.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace {

// A part line is counted whole; sums of thirds are not exact in binary.
int WholeLines(double printed)
{
    return int(std::ceil(printed - 1e-6));
}

void PrintWord(PrintTarget& target)
{
    PrintAtColumn(target, 1, QStringLiteral("word"));
}

struct BlockCase {
    const char* what;
    std::function<void(ReportBlock&)> build;
    int lines;
    double printed;  // in text lines
};

class ReportBlocks : public PdfTargetFixture {
protected:
    // The block printed at the top of the page, kept count of.
    PrintedBlock PrintAtTop(const ReportBlock& block)
    {
        QList<PrintedBlock> printed;
        target->PrintedBlocks = &printed;
        target->CurrentY = 0;
        block.Print(*target);
        target->PrintedBlocks = nullptr;
        EXPECT_EQ(printed.size(), 1);
        return printed.value(0);
    }
};

TEST_F(ReportBlocks, CountTheLinesTheirRowsPrint)
{
    const BlockCase cases[] = {
        {"no rows", [](ReportBlock&) {}, 0, 0},
        {"a line", [](ReportBlock& b) { b.AddLine(PrintWord); }, 1, 1},
        {"three empty lines", [](ReportBlock& b) { b.AddEmpty(3); }, 3, 3},
        {"a rule, a part line counted whole", [](ReportBlock& b) { b.AddRule(1, 20); }, 1, 2.0 / 3},
        {"a subtitle", [](ReportBlock& b) { b.AddSubtitle(1, QStringLiteral("Heading")); }, 2, 1.5},
        {"a rule to a point", [](ReportBlock& b) { b.AddRuleTo(10); }, 1, 2.0 / 3},
        {"a block heading and its rule", [](ReportBlock& b) { b.AddBlockHeading(QStringLiteral("Heading"), 10); }, 2,
         1 + 2.0 / 3},
        {"heads, their rule and two rows",
         [](ReportBlock& b) {
             b.AddLine(PrintWord);
             b.AddRule(1, 20);
             b.AddLine(PrintWord);
             b.AddLine(PrintWord);
         },
         4, 3 + 2.0 / 3},
        {"a subtitle, three rules and a line",
         [](ReportBlock& b) {
             b.AddSubtitle(1, QStringLiteral("Heading"));
             for (int i = 0; i < 3; ++i)
                 b.AddRule(1, 20);
             b.AddLine(PrintWord);
         },
         5, 4.5},
        {"a row that prints three lines",
         [](ReportBlock& b) {
             b.AddLines(3, [](PrintTarget& t) {
                 PrintWord(t);
                 t.EndLine();
                 PrintWord(t);
                 t.EndLine();
                 PrintWord(t);
             });
         },
         3, 3},
        {"the rows of another block appended",
         [](ReportBlock& b) {
             ReportBlock other;
             other.AddLine(PrintWord);
             other.AddEmpty(2);
             b.AddLine(PrintWord);
             b.Append(other);
         },
         4, 4},
    };
    for (const BlockCase& c : cases) {
        ReportBlock block;
        c.build(block);
        EXPECT_EQ(block.Lines(), c.lines) << c.what;
        const PrintedBlock printed = PrintAtTop(block);
        EXPECT_EQ(printed.counted, c.lines) << c.what;
        EXPECT_NEAR(printed.printed, c.printed, 1e-6) << c.what;
    }
}

// The count comes from the rows, so a row that prints a line more than it
// says shows in what the block printed.
TEST_F(ReportBlocks, ARowThatEndsItsOwnLineShowsAsALineTooMany)
{
    ReportBlock block;
    block.AddLine([](PrintTarget& t) {
        PrintWord(t);
        t.EndLine();
    });
    const PrintedBlock printed = PrintAtTop(block);
    EXPECT_EQ(printed.counted, 1);
    EXPECT_EQ(WholeLines(printed.printed), 2);
}

// A title's line is as high as its font, `step` points larger; the part of
// a line it adds counts whole.
TEST_F(ReportBlocks, CountATitleInTheLinesOfItsFont)
{
    for (int step : {0, 1, 2}) {
        ReportBlock block;
        block.AddTitle(*target, QStringLiteral("TITLE"), 10.0, step);
        block.AddPlainTitle(*target, QStringLiteral("Name"), 10.0, step);
        block.AddEmpty(2);
        const PrintedBlock printed = PrintAtTop(block);
        EXPECT_EQ(printed.counted, WholeLines(printed.printed)) << "step " << step;
        EXPECT_EQ(printed.counted, step == 0 ? 4 : 5) << "step " << step;
    }
}

// The blocks of pages the fixtures do not print: the compliance terms and
// horn inertias of the horn spring types, the stock page of the simplified
// method, and a horn section without results.
TEST_F(ReportBlocks, PagesTheFixturesLackPrintTheLinesTheyCounted)
{
    TY_Rudder project = FixtureProject(QStringLiteral("semispade_cargo_120m.rud"));
    project.ShipData.Materials.Get();
    const TY_ResRudder results = ComputeProject(project);
    QList<PrintedBlock> printed;
    target->PrintedBlocks = &printed;
    for (Long type : {codes::kRudderType9, codes::kRudderType10}) {
        project.RudderData.eRudderType = type;
        PrintStockResults(*target, project, results);
        RecomputeDerived(project, nullptr);
        PrintDirectCalculationData(*target, project);
    }
    TY_ResRudder simplified = results;
    simplified.StatusFlags(kUseDirectCalculation) = 0;
    PrintStockResults(*target, project, simplified);
    TY_ResRudder noHornResults = results;
    noHornResults.HornResults.Erase();
    PrintHornSectionsResults(*target, project, noHornResults, AllSections(1));
    target->PrintedBlocks = nullptr;

    EXPECT_GT(printed.size(), 20);
    for (qsizetype i = 0; i < printed.size(); ++i)
        EXPECT_EQ(printed[i].counted, WholeLines(printed[i].printed))
            << "block " << i + 1 << " printed " << printed[i].printed << " lines";
}

TEST_F(ReportBlocks, BeginANewPageWhenTheirLinesDoNotFit)
{
    ReportBlock block;
    block.AddEmpty(5);
    // Room for the block and the footer line, and one line less.
    const double bottom = target->ScaleHeight() - settings.BottomMargin;
    target->CurrentY = bottom - 6.5 * target->LineHeight();
    EXPECT_FALSE(block.Print(*target));
    target->CurrentY = bottom - 5.5 * target->LineHeight();
    EXPECT_TRUE(block.Print(*target));
    EXPECT_EQ(Pages().size(), 2);
}

// A table's rows that do not fit go to a new page under the table's head,
// which the block does not count.
TEST_F(ReportBlocks, PrintAHeadAboveThemOnANewPage)
{
    ReportBlock block;
    block.AddLine([](PrintTarget& t) { PrintAtColumn(t, 1, QStringLiteral("row")); });
    const auto head = [](PrintTarget& t) {
        PrintAtColumn(t, 1, QStringLiteral("head"));
        t.EndLine();
    };
    const double bottom = target->ScaleHeight() - settings.BottomMargin;
    target->CurrentY = bottom - 2.5 * target->LineHeight();
    EXPECT_FALSE(block.PrintUnderHead(*target, head));
    target->CurrentY = bottom - 1.5 * target->LineHeight();
    EXPECT_TRUE(block.PrintUnderHead(*target, head));
    const QStringList pages = Pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("row")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("head")));
    EXPECT_TRUE(pages[1].contains(QRegularExpression(QStringLiteral("head\\s+row"))));
}

// Every block of every page of both reports of every fixture prints the
// lines it counted for its page break, whatever the project holds.
TEST(ReportPageBlocks, EveryBlockPrintsTheLinesItCounted)
{
    for (const char* fixture : {"coaster_3bearing_ice.rud", "inland_cargo_110m.rud", "semispade_bulk_180m.rud",
                                "semispade_bulk_ice_225m.rud", "semispade_cargo_120m.rud",
                                "spade_container_200m.rud", "yacht_spade_42m.rud"}) {
        TY_Rudder project = FixtureProject(QString::fromLatin1(fixture));
        // As the main window marks every project, so that the direct
        // calculation data print their beams.
        project.RudderData.HasDCModel = kTrue;
        QList<PrintedBlock> blocks;
        ReportOptions options;
        options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
        options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
        options.blocks = &blocks;
        const auto check = [&](const char* report) {
            for (qsizetype i = 0; i < blocks.size(); ++i)
                EXPECT_EQ(blocks[i].counted, WholeLines(blocks[i].printed))
                    << fixture << ", " << report << " report, block " << i + 1 << " printed " << blocks[i].printed
                    << " lines";
            const qsizetype count = blocks.size();
            blocks.clear();
            return count;
        };
        QList<int> dataItems;
        for (int item = kDataGeneral; item < kDataItemCount; ++item)
            dataItems << item;
        PrintDataReportPdf(project, dataItems, options);
        check("data");
        const TY_ResRudder results = ComputeProject(project);
        QList<int> resultItems;
        for (int item = kResultBladeGeometryForces; item < kResultItemCount; ++item)
            resultItems << item;
        PrintResultReportPdf(project, results, resultItems, options);
        const qsizetype resultBlocks = check("result");
        EXPECT_GT(resultBlocks, 0) << fixture;
    }
}

// Names longer than a line take more lines in the titles and rows that
// print them: their blocks count those lines too.
TEST(ReportPageBlocks, BlocksWithLongNamesPrintTheLinesTheyCounted)
{
    TY_Rudder project = FixtureProject(QStringLiteral("semispade_bulk_180m.rud"));
    project.RudderData.HasDCModel = kTrue;
    const std::u16string name = QStringLiteral("A name longer than any line ").repeated(8).toStdU16String();
    SetText(project.ShipData.Builder, name);
    SetText(project.RudderData.Blade.Sections(1).Name, name);
    SetText(project.RudderData.Horn.HornSectH(1).Name, name);
    QList<PrintedBlock> blocks;
    ReportOptions options;
    options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
    options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
    options.blocks = &blocks;
    QList<int> dataItems;
    for (int item = kDataGeneral; item < kDataItemCount; ++item)
        dataItems << item;
    PrintDataReportPdf(project, dataItems, options);
    const TY_ResRudder results = ComputeProject(project);
    QList<int> resultItems;
    for (int item = kResultBladeGeometryForces; item < kResultItemCount; ++item)
        resultItems << item;
    PrintResultReportPdf(project, results, resultItems, options);
    ASSERT_FALSE(blocks.isEmpty());
    for (qsizetype i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].counted, WholeLines(blocks[i].printed))
            << "block " << i + 1 << " printed " << blocks[i].printed << " lines";
}

// The coupling data pages' rows that no fixture prints: the manufacturer's
// moments of a cone, a flange without geometry and without bolts.
TEST(ReportPageBlocks, CouplingDataWithoutFixtureRowsPrintTheLinesTheyCounted)
{
    TY_Rudder cone = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    cone.RudderData.eProfilType = codes::kHighLiftProfile;
    TY_Rudder flange = FixtureProject(QStringLiteral("coaster_3bearing_ice.rud"));
    flange.RudderData.Coupling.Flange.IsCircular = 0;
    flange.RudderData.Coupling.Flange.FlangeNodes.Erase();
    flange.RudderData.Coupling.Flange.Bolts.Nodexy.Erase();
    const struct {
        TY_Rudder* project;
        const char* text;
    } cases[] = {{&cone, "Torsional moment provided by the manufacturer"},
                 {&flange, "No input for Flange geometry!"},
                 {&flange, "No Bolts!"}};
    for (const auto& c : cases) {
        QList<PrintedBlock> blocks;
        ReportOptions options;
        options.blocks = &blocks;
        const QStringList pages = PrintDataReportPdf(*c.project, {kDataCouplings}, options);
        EXPECT_TRUE(HasText(pages.join(QLatin1Char('\n')), c.text)) << c.text;
        ASSERT_FALSE(blocks.isEmpty()) << c.text;
        for (const PrintedBlock& block : blocks)
            EXPECT_EQ(block.counted, WholeLines(block.printed)) << c.text << ": printed " << block.printed;
    }
}

} // namespace
