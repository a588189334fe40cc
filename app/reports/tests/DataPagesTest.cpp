// The data pages "Rudder General Data", "Direct Calculation" and "Pintles",
// printed through Print Data from the fixture projects and read back.
#include "PdfTargetFixture.h"
#include "ReportPdf.h"

#include "core/tests/FakeUi.h"
#include "kernel/LinkedValues.h"
#include "kernel/ProjectRecompute.h"
#include "reports/PageWidth.h"
#include "reports/PrDirectCalculationData.h"
#include "reports/PrGeneralData.h"
#include "reports/PrPintleData.h"
#include "reports/PrintItems.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The text of the item's pages, one after the other, every line trimmed, so
// that rows that follow each other read "Beam 1:\nL20".
QString PrintItem(TY_Rudder& project, int item, const ReportOptions& options = {})
{
    QStringList lines = PrintDataReportPdf(project, {item}, options).join(u'\n').split(u'\n');
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(u'\n');
}

// LineOf in the part of the page after the text (a row of the block it heads).
QString LineAfter(const QString& page, const QString& text, const QString& start)
{
    const qsizetype at = page.indexOf(text);
    return at < 0 ? QString() : LineOf(page.mid(at), start);
}

// Every rudder type's project has a beam model (its recompute derives the
// flag); one made in a test may not have been through it.
QString PrintDirectCalculation(TY_Rudder& project)
{
    project.RudderData.HasDCModel = kTrue;
    return PrintItem(project, kDataDirectCalculation);
}

void SetRecordText(ZText& field, const QString& text)
{
    SetText(field, text.toStdU16String());
}

// ---- General data

struct GeneralDataCase {
    const char* fixture;
    const char* label;  // a row and how it ends
    const char* ends;
};

void PrintTo(const GeneralDataCase& c, std::ostream* os)
{
    *os << c.fixture << ": " << c.label;
}

class GeneralDataRows : public ::testing::TestWithParam<GeneralDataCase> {};

TEST_P(GeneralDataRows, PrintAsTheProjectHoldsThem)
{
    FakeUi ui;
    const GeneralDataCase& c = GetParam();
    TY_Rudder project = FixtureProject(QString::fromLatin1(c.fixture) + ".rud");
    const QString page = PrintItem(project, kDataGeneral);
    EXPECT_TRUE(HasText(page, "SHIP GENERAL DATA")) << page;
    EXPECT_TRUE(LineOf(page, c.label).endsWith(QString::fromUtf8(c.ends))) << c.label << "\n" << page;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GeneralDataRows,
    ::testing::Values(GeneralDataCase{"spade_container_200m", "Ship Name", "Nordic Horizon"},
                      // The form asks for the maximum astern speed: the row says so.
                      GeneralDataCase{"spade_container_200m", "Maximum astern speed", "11.0 (Knots)"},
                      GeneralDataCase{"spade_container_200m", "Steel", "355.0 206 000.0 -- 490.0"},
                      GeneralDataCase{"spade_container_200m", "Material of the massive part", "300.0 /520.0"},
                      GeneralDataCase{"spade_container_200m", "Rudder type 6", "2 bearing spade rudder (2 stock bearing)"},
                      GeneralDataCase{"spade_container_200m", "r2 (ahead)", "1.10"},
                      // Inland speeds are given in km/h.
                      GeneralDataCase{"inland_cargo_110m", "Navigation", "IN( 1.2 )"},
                      GeneralDataCase{"inland_cargo_110m", "Maximum ahead service speed", "20.4 (km/h)"},
                      GeneralDataCase{"inland_cargo_110m", "Rule Set", "ZARN RULES FOR INLAND VESSELS"},
                      // The label takes its line; the value goes below.
                      GeneralDataCase{"semispade_bulk_180m", "Material of horizontal horn section S 3 - Horn root",
                                      "( z = 3.600m )"},
                      GeneralDataCase{"semispade_cargo_120m", "Material of the bolts", "640.0 /800.0"},
                      GeneralDataCase{"yacht_spade_42m", "Rudder type 6 bis", "2 bearing spade rudder (2 stock bearing)"},
                      GeneralDataCase{"yacht_spade_42m", "Aluminium rolled", "125.0 70 000.0 0.4 275.0"},
                      // A user-defined profile prints the user's coefficients.
                      GeneralDataCase{"yacht_spade_42m", "r2 (ahead)", "1.10"},
                      GeneralDataCase{"yacht_spade_42m", "r2 (astern)", "0.80"}));

TEST(GeneralDataPage, RowsThatDependOnTheRuleSetAndCoupling)
{
    FakeUi ui;
    TY_Rudder spade = FixtureProject("spade_container_200m.rud");
    const QString steel = PrintItem(spade, kDataGeneral);
    EXPECT_TRUE(HasText(steel, "Ice strengthening")) << steel;
    EXPECT_FALSE(HasText(steel, "Minimum ahead service speed")) << steel;
    EXPECT_FALSE(HasText(steel, "Material of the flange")) << steel;
    EXPECT_FALSE(HasText(steel, "Material of horizontal horn section")) << steel;

    TY_Rudder bulk = FixtureProject("semispade_bulk_180m.rud");
    const QString csr = PrintItem(bulk, kDataGeneral);
    EXPECT_FALSE(HasText(csr, "Ice strengthening")) << csr;
    EXPECT_TRUE(HasText(csr, "Navigation")) << csr;

    TY_Rudder inland = FixtureProject("inland_cargo_110m.rud");
    inland.ShipData.INRange = 0;
    const QString rangeIn = PrintItem(inland, kDataGeneral);
    // The range's row, captioned as the inland rules' form captions it, in
    // place of the navigation notation's.
    EXPECT_TRUE(LineOf(rangeIn, "Navigation").endsWith(". IN")) << rangeIn;
    EXPECT_EQ(rangeIn.count(QStringLiteral("Navigation")), 1) << rangeIn;
    // A vertical flange has no cone, flange or bolt material.
    EXPECT_FALSE(HasText(rangeIn, "Material of the massive part")) << rangeIn;
    EXPECT_FALSE(HasText(rangeIn, "Material of the bolts")) << rangeIn;
}

TEST(GeneralDataPage, IdentificationTextsPrintAsTyped)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("spade_container_200m.rud");
    SetRecordText(project.ShipData.ShipName, QStringLiteral("M_V Star^2 ~A"));
    SetRecordText(project.ShipData.Builder, QString());
    SetRecordText(project.ShipData.JobDescription, QString(3, QChar(u'\0')));
    const QString page = PrintItem(project, kDataGeneral);
    EXPECT_TRUE(LineOf(page, "Ship Name").endsWith("M_V Star^2 ~A")) << page;
    EXPECT_TRUE(LineOf(page, "Builder").endsWith("No builder input!")) << page;
    EXPECT_TRUE(LineOf(page, "Description (job)").endsWith("No description input!")) << page;

    // A text too long to stand beside its label goes on the next line, whole.
    const QString longText = QStringLiteral("Twin spade rudders for a container ship of 8500 TEU, retrofit of the "
                                            "original design");
    SetRecordText(project.ShipData.JobDescription, longText);
    const QStringList lines = PrintItem(project, kDataGeneral).split(u'\n');
    const qsizetype label = lines.indexOf(QStringLiteral("Description (job)"));
    ASSERT_GE(label, 0) << lines.join(u'\n');
    EXPECT_EQ(lines.value(label + 1), longText);
}

TEST(GeneralDataPage, MaterialsOutsideTheCollectionAndNoCollection)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("spade_container_200m.rud");
    project.RudderData.iMat = 9;
    project.RudderData.Blade.Contour.iMat = 0;
    project.RudderData.BearMat = 0;
    const QString page = PrintItem(project, kDataGeneral);
    EXPECT_TRUE(LineOf(page, "Material of stock (Yield/Tensile)").endsWith("No material!")) << page;
    EXPECT_TRUE(LineOf(page, "Blade material").endsWith("No material!")) << page;
    EXPECT_TRUE(LineOf(page, "Material of bearing").endsWith("No material!")) << page;

    project.ShipData.Materials.Reset();
    const QString none = PrintItem(project, kDataGeneral);
    EXPECT_TRUE(HasText(none, "\nNo material!")) << none;
    EXPECT_FALSE(HasText(none, "Yield Stress")) << none;
    EXPECT_TRUE(HasText(none, "Rudder Main Data")) << none;
    EXPECT_FALSE(project.ShipData.Materials.IsCreated()) << "printing creates no collection";
}

TEST(GeneralDataPage, ABlankLineAfterEveryFifthMaterial)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("spade_container_200m.rud");
    ColMat& materials = project.ShipData.Materials.Get();
    while (materials.Count() < 11)
        materials.Add(materials.Count() % 2 == 0 ? 1 : 3)->SetYield(Single(100 + materials.Count()));
    materials.Add(0);  // a material without a type: nothing in the butt-weld column
    const QString page = PrintItem(project, kDataGeneral);
    const QStringList lines = page.split(u'\n');
    QList<int> rows;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(QStringLiteral("206 000.0")) || lines[i].contains(QStringLiteral("70 000.0"))
            || lines[i].trimmed().startsWith(QStringLiteral("No material")))
            rows << i;
    ASSERT_EQ(rows.size(), 12) << page;
    for (int k = 1; k < rows.size(); ++k)
        EXPECT_EQ(rows[k] - rows[k - 1], k % 5 == 0 ? 2 : 1) << "row " << k + 1 << "\n" << page;
    EXPECT_FALSE(lines[rows.last()].contains(QStringLiteral("--"))) << lines[rows.last()];
}

// ---- Pictures

// A font size the cases resolve: the largest the print dialog accepts on
// the test printer with the test settings.
constexpr int kLargestAccepted = 0;

struct MarginCase {
    int item;
    const char* fixture;
    int fontSize;
};

int FontSizeOf(const MarginCase& c)
{
    if (c.fontSize != kLargestAccepted)
        return c.fontSize;
    const TY_PrintSettings settings = ReportTestSettings();
    return LargestFittingFontSize(*PdfPrinter(QStringLiteral("unused.pdf")), settings.FontName, settings.LeftMargin);
}

void PrintPage(PrintTarget& target, int item, TY_Rudder& project)
{
    switch (item) {
    case kDataGeneral: PrintGeneralData(target, project); break;
    case kDataDirectCalculation: PrintDirectCalculationData(target, project); break;
    case kDataPintles: PrintPintleData(target, project); break;
    default: ADD_FAILURE() << "no page for item " << item;
    }
}

void PrintTo(const MarginCase& c, std::ostream* os)
{
    *os << "item " << c.item << " of " << c.fixture << " at ";
    if (c.fontSize == kLargestAccepted)
        *os << "the largest size accepted";
    else
        *os << c.fontSize << " pt";
}

class BottomMargin : public ::testing::TestWithParam<MarginCase> {};

// The page printed from every line of a page: wherever a block falls, with
// its picture or its rows, it goes to the next page when it does not fit.
TEST_P(BottomMargin, StaysBlank)
{
    FakeUi ui;
    const MarginCase& c = GetParam();
    TY_Rudder project = FixtureProject(QString::fromLatin1(c.fixture) + ".rud");
    project.RudderData.HasDCModel = kTrue;
    EXPECT_EQ(PagesDrawnPastTheBottomMargin([&](PrintTarget& target) { PrintPage(target, c.item, project); },
                                            FontSizeOf(c)),
              QList<int>());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BottomMargin,
    // The general data with a narrow rudder picture, the square one of type
    // 7, and no profile picture; beam models with every kind of block; one
    // and two pintles. The smallest size, the default, the largest the
    // print dialog accepts, and 14 pt for the tallest blocks.
    ::testing::Values(MarginCase{kDataGeneral, "spade_container_200m", 14},
                      MarginCase{kDataGeneral, "spade_container_200m", 10},
                      MarginCase{kDataGeneral, "spade_container_200m", kSmallestFontSize},
                      MarginCase{kDataGeneral, "semispade_bulk_180m", 14},
                      MarginCase{kDataGeneral, "yacht_spade_42m", 14},
                      MarginCase{kDataDirectCalculation, "coaster_3bearing_ice", 10},
                      MarginCase{kDataDirectCalculation, "semispade_cargo_120m", 10},
                      MarginCase{kDataDirectCalculation, "spade_container_200m", 10},
                      MarginCase{kDataPintles, "coaster_3bearing_ice", 10},
                      MarginCase{kDataPintles, "semispade_bulk_180m", 14},
                      MarginCase{kDataPintles, "semispade_bulk_180m", kLargestAccepted}));

// Whether the blank between the rows holds a picture.
bool HasPictureBetween(const QString& path, const QString& above, const QString& below)
{
    constexpr int kDpi = 50;
    const QList<PdfWord> words = PdfWords(path);
    const QList<PdfWord> upper = FindWords(words, above);
    const QList<PdfWord> lower = FindWords(words, below);
    if (upper.isEmpty() || lower.isEmpty() || upper[0].page != lower[0].page) {
        ADD_FAILURE() << "rows " << above << " and " << below << " not on one page";
        return false;
    }
    const QImage page = PdfPageImages(path, kDpi).value(upper[0].page - 1);
    return HasInk(page, kDpi, 0, upper[0].yMax + 1, 1000, lower[0].yMin - 1);
}

TEST(GeneralDataPage, TheProfilePictureExceptForAUserDefinedProfile)
{
    FakeUi ui;
    QTemporaryDir dir;
    for (const char* fixture : {"spade_container_200m", "yacht_spade_42m"}) {
        TY_Rudder project = FixtureProject(QString::fromLatin1(fixture) + ".rud");
        ReportOptions options;
        options.pdfPath = dir.filePath(QString::fromLatin1(fixture) + ".pdf");
        options.settings.FontSize = 8;  // the whole page on one sheet
        PrintItem(project, kDataGeneral, options);
        const bool userDefined = project.RudderData.eProfilType == 7;
        EXPECT_EQ(HasPictureBetween(options.pdfPath, "(astern)", "Area"), !userDefined) << fixture;
        EXPECT_TRUE(HasPictureBetween(options.pdfPath, "Type", "Stock")) << fixture;
    }
}

// ---- Direct calculation

TEST(DirectCalculationPage, SpadeRudderPrintsItsLengthsAndForcePositions)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("spade_container_200m.rud");
    const QString page = PrintDirectCalculation(project);
    EXPECT_TRUE(HasText(page, "DIRECT CALCULATION DATA")) << page;
    for (const char* text : {"Beam 1:", "Beam 2:", "Beam 3:"})
        EXPECT_TRUE(HasText(page, text)) << text << "\n" << page;
    EXPECT_TRUE(LineAfter(page, "Beam 1:", "L10").endsWith("(m)")) << page;
    EXPECT_TRUE(LineAfter(page, "Beam 1:", "C1").endsWith("(m)")) << page;
    EXPECT_TRUE(LineAfter(page, "Beam 1:", "C2").endsWith("(m)")) << page;
    EXPECT_FALSE(HasText(page, "Inertia")) << page;
    EXPECT_LT(page.indexOf("Beam 1:"), page.indexOf("C1 ")) << page;
    EXPECT_LT(page.indexOf("C2 "), page.indexOf("Beam 2:")) << page;
}

TEST(DirectCalculationPage, SolepieceRudderWithLinkedInertias)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("coaster_3bearing_ice.rud");
    const QString page = PrintDirectCalculation(project);
    // Each beam is headed and its value named as the form's row names them.
    EXPECT_TRUE(HasText(page, "Beam 1 (Pintle):\nL20")) << page;
    EXPECT_TRUE(HasText(page, "Beam 2:\nL10")) << page;
    EXPECT_TRUE(HasText(page, "J20 (calculated for a stock diameter = 0.200 (m))")) << page;
    EXPECT_TRUE(HasText(page, "(calculated for blade section S 3 - Section z = 0.50 m ( Z = 0.500m ))")) << page;
    EXPECT_TRUE(LineOf(page, "Link to the blade section").endsWith("YES")) << page;
    EXPECT_TRUE(HasText(page, "Solepiece:")) << page;
    // A label too long to leave room for its value puts the value below it.
    const QStringList lines = page.split(u'\n');
    const qsizetype longLabel = lines.indexOf(QStringLiteral("(calculated for blade section S 1 - Section z = 3.80 m, "
                                                              "under the flange ( Z = 3.800m ))"));
    ASSERT_GE(longLabel, 0) << page;
    EXPECT_TRUE(lines.value(longLabel + 1).endsWith(QStringLiteral(" (cm4)"))) << page;
    EXPECT_TRUE(LineAfter(page, "Solepiece:", "L50").endsWith("2.400 (m)")) << page;
}

TEST(DirectCalculationPage, SixBisPrintsTwoLengths)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("yacht_spade_42m.rud");
    const QString page = PrintDirectCalculation(project);
    EXPECT_TRUE(HasText(page, "Beam 1:\nL10")) << page;
    EXPECT_TRUE(HasText(page, "Beam 2:\nL20")) << page;
    EXPECT_FALSE(HasText(page, "Beam 3:")) << page;
    EXPECT_FALSE(HasText(page, "C1")) << page;
}

TEST(DirectCalculationPage, HornSpringLinkedToAHornSection)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("semispade_cargo_120m.rud");
    const QString page = PrintDirectCalculation(project);
    EXPECT_TRUE(HasText(page, "Horn:\nSpring\n(calculated for horizontal horn section S 1 - ")) << page;
    EXPECT_TRUE(HasText(page, "( z = 0.900m ))")) << page;
    EXPECT_TRUE(LineOf(page, "Link to the horizontal horn section").endsWith("YES")) << page;
    // Type 4: the fourth beam is the lower part of the stock.
    EXPECT_TRUE(HasText(page, "Beam 4:\nL40")) << page;
}

// The page prints what the form shows and a save writes: the spring the
// project holds, not the one its section would give the next run, and says
// so; printing leaves the project as it was.
TEST(DirectCalculationPage, PrintsTheStoredValuesAndLeavesTheProject)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("semispade_cargo_120m.rud");
    project.RudderData.HasDCModel = kTrue;
    project.RudderData.DC.HornBeam.Value = 2.1e8f;
    const TY_Rudder before = project;
    const QString page = PrintItem(project, kDataDirectCalculation);
    EXPECT_TRUE(project == before);
    EXPECT_TRUE(HasText(page, "210 000 000 (N/m)")) << page;
    EXPECT_TRUE(HasText(page, "Horn:\nSpring\n(not up to date with horizontal horn section S 1 - ")) << page;
}

// A file whose J10 still held 42 000 cm4 where its blade section gives
// 168 668.9 prints the value its section gives, once opened; the value the
// file held (Undo of the opening gives it back) prints as not up to date.
TEST(DirectCalculationPage, ALinkedValuePrintsAsCalculatedOnlyWhenItIs)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("stale-links/inland_cargo_110m.rud");
    const QString label = QStringLiteral("blade section S 2 - Section z = 1.10 m ( Z = 1.100m ))");
    QString page = PrintDirectCalculation(project);
    EXPECT_TRUE(LineOf(page, "(calculated for " + label).endsWith("168 669 (cm4)")) << page;

    project.RudderData.DC.BBlad(1).Inertia = 42000;
    page = PrintDirectCalculation(project);
    EXPECT_TRUE(LineOf(page, "(not up to date with " + label).endsWith("42 000 (cm4)")) << page;
    EXPECT_FALSE(HasText(page, "(calculated for " + label)) << page;
    EXPECT_TRUE(LineOf(page, "Link to the blade section").endsWith("YES")) << page;
}

TEST(DirectCalculationPage, HornInertiasLinkedOrGiven)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("semispade_cargo_120m.rud");
    project.RudderData.eRudderType = 10;
    TY_DCData& dc = project.RudderData.DC;
    dc.J1h = {5000, 1, kTrue};
    dc.J2h = {6000, 0, kFalse};
    dc.Jth = {7000, 1, kFalse};
    QString page = PrintDirectCalculation(project);
    // 5 000 cm4 is not what the section gives: linked, it is out of date;
    // without its link, it is the user's, whatever section it names.
    EXPECT_TRUE(HasText(page, "Inertia J1h\n(not up to date with horizontal horn section S 1 - ")) << page;
    EXPECT_TRUE(LineOf(page, "Inertia J2h (input by the user)").endsWith("6 000 (cm4)")) << page;
    EXPECT_TRUE(LineOf(page, "Torsional stiffness factor Jth (input by the user)").endsWith("7 000 (cm4)")) << page;
    EXPECT_FALSE(HasText(page, "Torsional stiffness factor Jth\n(calculated for")) << page;
    EXPECT_FALSE(HasText(page, "Spring")) << page;

    // A value taken without its link is calculated for its section while
    // it is what the section gives.
    dc.Jth.isLink = kTrue;
    FollowLinkedValues(project);
    dc.Jth.isLink = kFalse;
    page = PrintDirectCalculation(project);
    EXPECT_TRUE(HasText(page, "Torsional stiffness factor Jth\n(calculated for horizontal horn section S 1 - ")) << page;
}

TEST(DirectCalculationPage, LinksToSectionsThatAreGoneOrOnTheSolepiece)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("coaster_3bearing_ice.rud");
    const TY_Rudder opened = project;
    TY_RudderData& rudder = project.RudderData;
    rudder.DC.BBlad(1).idSec = 4;
    rudder.DC.BBlad(1).isLink = kFalse;
    rudder.SolepieceSections.ReDim(1, 1);
    SetRecordText(rudder.SolepieceSections(1).Name, QStringLiteral(" Sole_1 "));
    rudder.SolepieceSections(1).ZLoc = 1.25f;
    rudder.DC.SoleBeam.idSec = 1;
    RecomputeDerived(project, &opened);
    const QString page = PrintDirectCalculation(project);
    // No section gives the value of a link to a section that is gone: it is
    // the user's.
    EXPECT_FALSE(HasText(page, "blade section S 4")) << page;
    // Nor does a solepiece section give one, linked or not: the solepiece's
    // inertia is the user's whatever section it names.
    rudder.DC.SoleBeam.isLink = kTrue;
    for (const QString& solepiece : {page, PrintDirectCalculation(project)}) {
        EXPECT_FALSE(HasText(solepiece, "solepiece section")) << solepiece;
        EXPECT_FALSE(LineAfter(solepiece, "Solepiece:", "J50 (input by the user)").isEmpty()) << solepiece;
    }
}

// A rudder-type change shows rows the project never gave a value: a 0 is
// not given, and is never printed as a value the user input.
TEST(DirectCalculationPage, AValueNotGivenIsNotPrintedAsTheUsers)
{
    FakeUi ui;
    for (const char* fixture : {"coaster_3bearing_ice.rud", "semispade_bulk_180m.rud", "spade_container_200m.rud"}) {
        for (const Long type : {2, 4, 5, 7, 8, 9, 10}) {
            SCOPED_TRACE(std::string(fixture) + " as type " + std::to_string(type));
            TY_Rudder project = FixtureProject(fixture);
            project.RudderData.eRudderType = type;
            const QString page = PrintDirectCalculation(project);
            for (const QString& line : page.split(u'\n')) {
                const QString row = line.simplified();
                EXPECT_FALSE(row.contains("(input by the user)") && (row.endsWith(" 0 (cm4)") || row.endsWith(" 0 (N/m)")))
                    << qPrintable(row);
            }
        }
    }
    TY_Rudder project = FixtureProject("semispade_bulk_180m.rud");
    project.RudderData.eRudderType = 8;
    const QString page = PrintDirectCalculation(project);
    EXPECT_TRUE(LineOf(page, "J30 (not given)").endsWith(" 0 (cm4)")) << page;
}

TEST(DirectCalculationPage, NoBeamModel)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("coaster_3bearing_ice.rud");
    project.RudderData.HasDCModel = kFalse;
    const QString without = PrintItem(project, kDataDirectCalculation);
    EXPECT_TRUE(HasText(without, "A direct calculation cannot be performed for this type of rudder!")) << without;

    // Types 1 and 3 have no beam model: the title alone.
    project.RudderData.eRudderType = 3;
    const QString type3 = PrintDirectCalculation(project);
    EXPECT_TRUE(HasText(type3, "DIRECT CALCULATION DATA")) << type3;
    EXPECT_FALSE(HasText(type3, "Beam")) << type3;
    EXPECT_FALSE(HasText(type3, "cannot")) << type3;
}

// ---- Pintles

TEST(PintleDataPage, NoPintle)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("spade_container_200m.rud");
    const QString page = PrintItem(project, kDataPintles);
    EXPECT_TRUE(HasText(page, "PINTLES")) << page;
    EXPECT_TRUE(HasText(page, "No pintle for this type of rudder")) << page;
}

TEST(PintleDataPage, TwoPintlesUnderTheirNames)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("coaster_3bearing_ice.rud");
    const QString page = PrintItem(project, kDataPintles);
    ASSERT_TRUE(HasText(page, "Upper Pintle")) << page;
    ASSERT_TRUE(HasText(page, "Lower Pintle")) << page;
    EXPECT_LT(page.indexOf("Upper Pintle"), page.indexOf("Lower Pintle")) << page;
    EXPECT_TRUE(LineOf(page, "Diameter (contact diameter)").endsWith("200.00 (mm)")) << page;
    // Each row is captioned as the pintle's frame on its form captions it.
    EXPECT_TRUE(LineOf(page, "Material").endsWith(". ST400")) << page;
    EXPECT_TRUE(LineOf(page, "ti .").contains(". 230.00 (mm)")) << page;
    EXPECT_TRUE(LineOf(page, "lc .").endsWith("230.00 (mm)")) << page;
    EXPECT_TRUE(LineOf(page, "External diameter of massive part").endsWith("330.00 (mm)")) << page;
    EXPECT_FALSE(HasText(page, "Coupling's massive part (gudgeon) material")) << page;
    EXPECT_FALSE(HasText(page, "tS")) << page;
}

TEST(PintleDataPage, CsrRulesWithOnePintle)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("semispade_bulk_180m.rud");
    const QString page = PrintItem(project, kDataPintles);
    EXPECT_FALSE(HasText(page, "Pintle\n")) << page;
    EXPECT_TRUE(LineOf(page, "Coupling's massive part (gudgeon) material").endsWith(". ST300")) << page;
    EXPECT_TRUE(LineOf(page, "tS .").endsWith("430.00 (mm)")) << page;
    EXPECT_FALSE(HasText(page, "\nti ")) << page;
    EXPECT_FALSE(HasText(page, "\nlc ")) << page;
}

TEST(PintleDataPage, MaterialsThatAreMissing)
{
    FakeUi ui;
    TY_Rudder project = FixtureProject("semispade_bulk_180m.rud");
    project.RudderData.Pintle(1).PintleMat = 0;
    project.RudderData.Pintle(1).GudgeonMat = 12;  // beyond the collection
    project.RudderData.Pintle(1).PintleBearMat = 0;
    const QString page = PrintItem(project, kDataPintles);
    for (const char* row : {"Material", "Coupling's massive part (gudgeon) material", "Bearing Material"})
        EXPECT_TRUE(LineOf(page, row).endsWith("No material!")) << row << "\n" << page;
}

} // namespace
