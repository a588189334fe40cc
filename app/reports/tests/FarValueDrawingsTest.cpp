// Print Data and Print Result of a project file that holds a value far
// beyond what the drawings show, as another tool could have written it: the
// reports complete at once, and each drawing that would reach that far is
// left out of its page with a line that says why.
#include "DataPagesFixture.h"
#include "ReportPdf.h"

#include "reports/PrintItems.h"

#include "graphics/DrawnExtent.h"
#include "kernel/BladePreparation.h"
#include "kernel/ProjectOpening.h"
#include "kernel/RudderFlags.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// A report with every drawing of a fixture comes to a few hundred kB; a
// drawing whose graduations ran on would make it far larger.
constexpr qint64 kLargestReportBytes = 4 * 1024 * 1024;

const char* const kBladeHeading = "Blade geometry:";
const char* const kPlatesHeading = "Blade plates arrangement:";
const char* const kSectionHeading = "Blade section geometry";
const char* const kHornHeading = "Horizontal horn section geometry";
const char* const kCouplingHeading = "Horizontal flange coupling geometry:";

// One number of a fixture file set to a far value: the number in column
// `column` of the line `offset` lines below the first line that starts with
// `marker`.
struct FarValueCase {
    const char* name;
    const char* fixture;
    const char* marker;
    int offset;
    int column;
    std::vector<const char*> leftOut;  // the headings whose drawing is left out
    int pagesWithNote;                 // every page that says a drawing is left out
    bool negativeIsNoExtent = false;   // a negative value is not drawn: nothing is left out
};

const FarValueCase kCases[] = {
    {"Z2AtMidspan", "spade_container_200m.rud", "* X\tiMat", 1, 5, {kBladeHeading, kPlatesHeading}, 2},
    {"StockAbscissa", "spade_container_200m.rud", "* X\tiMat", 1, 0,
     {kBladeHeading, kPlatesHeading, kSectionHeading}, 5},
    {"BladeNodeX", "spade_container_200m.rud", "* Nodes u", 1, 0,
     {kBladeHeading, kPlatesHeading, kSectionHeading}, 5},
    {"BladeNodeZ", "spade_container_200m.rud", "* Nodes u", 4, 1,
     {kBladeHeading, kPlatesHeading, kSectionHeading}, 5},
    // The drawings are at least 2 m high, and as high as the ship's length
    // asks, whatever the height below that.
    {"DrawingHeight", "spade_container_200m.rud", "* Gr. Height", 1, 0, {kBladeHeading, kPlatesHeading}, 2, true},
    {"DrawingBreadth", "spade_container_200m.rud", "* Gr. Height", 1, 1,
     {kBladeHeading, kPlatesHeading, kSectionHeading}, 5},
    {"BladeSectionNode", "spade_container_200m.rud", "* Nodes of Blade Section", 2, 0, {kSectionHeading}, 1},
    {"HornSectionNode", "semispade_bulk_180m.rud", "* HornSectH", 5, 1, {kHornHeading}, 1},
    {"HornSectionOrigin", "semispade_bulk_180m.rud", "* HornSectH", 3, 3, {kHornHeading}, 1},
    {"FlangeNode", "semispade_cargo_120m.rud", "*x node", 1, 0, {kCouplingHeading}, 1},
    {"BoltCentre", "semispade_cargo_120m.rud", "*PolarCoordinates", 1, 1, {kCouplingHeading}, 1},
};

// Failure messages name the case.
void PrintTo(const FarValueCase& c, std::ostream* os)
{
    *os << c.name;
}

const char* const kFarValues[] = {"1E+06", "1E+30", "-1E+30"};

// A copy of the fixture with the case's number replaced by the value.
QString EditedFixture(const FarValueCase& c, const QString& value, const QString& folder)
{
    QFile source(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + QString::fromLatin1(c.fixture));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLatin1(source.readAll()).split(QLatin1Char('\n'));
    qsizetype at = -1;
    for (qsizetype i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].startsWith(QString::fromLatin1(c.marker)))
            at = i + c.offset;
    EXPECT_TRUE(at >= 0 && at < lines.size()) << c.marker;
    if (at < 0 || at >= lines.size())
        return {};
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    QStringList numbers = lines[at].trimmed().split(kBlanks);
    EXPECT_LT(c.column, numbers.size()) << lines[at];
    if (c.column < numbers.size())
        numbers[c.column] = value;
    lines[at] = QLatin1Char(' ') + numbers.join(QStringLiteral(" \t "));
    const QString path = folder + QStringLiteral("/") + QString::fromLatin1(c.fixture);
    QFile edited(path);
    EXPECT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write(lines.join(QLatin1Char('\n')).toLatin1());
    return path;
}


class FarValueDrawings : public DataPagesFixture,
                         public testing::WithParamInterface<std::tuple<FarValueCase, const char*>> {
protected:
    // The project as the program opens the edited copy.
    TY_Rudder Open()
    {
        const auto& [c, value] = GetParam();
        const QString path = EditedFixture(c, QString::fromLatin1(value), dir.path());
        TY_Rudder project;
        EXPECT_GT(OpenRudderFile(path, project), 0.0f);
        return project;
    }

    // The report options of Print Data: every section, into a file kept to
    // be measured.
    ReportOptions Options(const TY_Rudder& project, const QString& name) const
    {
        ReportOptions options;
        options.blade = AllSections(project.RudderData.Blade.Sections.UBound());
        options.horn = AllSections(project.RudderData.Horn.HornSectH.UBound());
        options.pdfPath = dir.filePath(name);
        return options;
    }

    QTemporaryDir dir;
};

TEST_P(FarValueDrawings, PrintDataLeavesOutTheDrawingsThatReachThatFar)
{
    const auto& [c, value] = GetParam();
    const bool leftOut = !(c.negativeIsNoExtent && value[0] == '-');
    TY_Rudder project = Open();
    SetRudderFlags(project.RudderData);
    ComputeCutLines(project.RudderData.Blade);
    const ReportOptions options = Options(project, QStringLiteral("data.pdf"));
    const QStringList pages = PrintDataReportPdf(project, EveryDataItem(), options);

    const QString note = ExtentTooLargeNote();
    for (const char* heading : c.leftOut) {
        const int page = PageOf(pages, QString::fromLatin1(heading));
        ASSERT_GE(page, 0) << heading;
        EXPECT_EQ(HasText(pages[page], note), leftOut) << heading << " on page " << page + 1;
    }
    const auto withNote = std::count_if(pages.begin(), pages.end(), [&](const QString& p) { return HasText(p, note); });
    EXPECT_EQ(withNote, leftOut ? c.pagesWithNote : 0);
    EXPECT_LT(QFileInfo(options.pdfPath).size(), kLargestReportBytes);
}

TEST_P(FarValueDrawings, PrintResultCompletes)
{
    TY_Rudder project = Open();
    const TY_ResRudder results = ComputeProject(project);
    const ReportOptions options = Options(project, QStringLiteral("result.pdf"));
    const QStringList pages = PrintResultReportPdf(project, results, EveryResultItem(), options);
    EXPECT_GT(pages.size(), 1);
    EXPECT_LT(QFileInfo(options.pdfPath).size(), kLargestReportBytes);
}

std::string FarValueCaseName(const testing::TestParamInfo<std::tuple<FarValueCase, const char*>>& info)
{
    static const char* const kValueNames[] = {"Million", "Huge", "MinusHuge"};
    const auto& [c, value] = info.param;
    const auto index = std::find(std::begin(kFarValues), std::end(kFarValues), value) - std::begin(kFarValues);
    return std::string(c.name) + kValueNames[index];
}

INSTANTIATE_TEST_SUITE_P(KeptFarValues, FarValueDrawings,
                         testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kFarValues)), FarValueCaseName);

}  // namespace
