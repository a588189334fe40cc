// The data items "Blade Sections", "Horn / Solepiece Sections" and
// "Couplings" printed from the fixture projects.
#include "DataPagesFixture.h"
#include "PdfTargetFixture.h"
#include "ReportPdf.h"

#include "reports/PrBladeSectionsData.h"
#include "reports/PrCouplingData.h"
#include "reports/PrHornSectionsData.h"
#include "reports/PrintItems.h"

#include "core/CodeTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace {

// Prints the blade section, horn section and coupling data items from fixture rudder projects and
// checks the resulting text: which captions and table rows appear, on which page, and how many
// pages there are. A test loads a project, often changes a few fields of its record, then either
// prints a whole report to a list of page texts or hands one print routine a target directly.
// Section items also need a selection array with one flag per section. The parameterised tests
// share one body, where the item number picks the project and the print routine.
class SectionCouplingDataPages : public DataPagesFixture {};

// A selection of the sections whose flags are set.
ZArray<Integer> Selection(std::initializer_list<Integer> flags)
{
    // The array counts from 1, as the section arrays do, so the first flag belongs to section 1.
    // Selection({kFalse, kTrue}) therefore ticks section 2 alone.
    ZArray<Integer> selection;
    selection.ReDim(1, int32_t(flags.size()));
    int i = 1;
    for (const Integer flag : flags)
        selection(i++) = flag;
    return selection;
}

// The lines of the text after the line that starts with the text, up to
// count of them, trimmed.
QStringList LinesAfter(const QString& text, const QString& start, int count)
{
    // Only the first line that starts with the text counts, compared after trimming, so
    // indentation doesn't matter. Blank lines after it are kept as empty strings and use up the
    // count, which lets the flange test check the gaps between groups of rows.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].trimmed().startsWith(start))
            continue;
        QStringList after;
        // Stops at the end of the text too, so the list may be shorter than count. A comparison
        // with the expected rows then fails instead of reading past the last line.
        for (qsizetype k = i + 1; k < lines.size() && after.size() < count; ++k)
            after << lines[k].trimmed();
        return after;
    }
    // A missing head gives an empty list, which differs from any expected rows, so a table that
    // isn't printed fails the comparison.
    return {};
}

// Three sections with a data page and a drawing page each make six pages: data at index 0, 2 and
// 4, drawings at 1, 3 and 5. The page count is asserted first because the later checks index into
// the list.
TEST_F(SectionCouplingDataPages, EachBladeSectionAndEachOfItsDrawingsOnAPageOfItsOwn)
{
    TY_Rudder project = FixtureProject(QStringLiteral("coaster_3bearing_ice.rud"));
    ReportOptions options;
    options.blade = AllSections(3);
    const QStringList pages = PrintDataReportPdf(project, {kDataBladeSections}, options);
    ASSERT_EQ(pages.size(), 6) << pages.join("\f");

    const QString first = WithoutLeaders(pages[0]);
    for (const char* text :
         {"BLADE SECTIONS DATA", "Blade section S 1 - Section z = 3.80 m, under the flange",
          "Location Section around stock housing", "Z 3.800 (m)",
          "Blade material (Yield/ Tensile) 235.000 /400.000", "Node nb.", "from node to node", "Web nb."})
        EXPECT_TRUE(HasText(first, text)) << text << "\n" << first;
    // A segment row holds its two node numbers, the thickness and the symmetry flag as yes or no.
    // The row from node 9 to 10 is checked as well because its thickness differs, 14 against 16,
    // so a value repeated down the column would show.
    EXPECT_EQ(LinesAfter(first, "from node to node", 1), QStringList({"1 2 16.000 yes"}));
    EXPECT_EQ(LineOf(first, "9 10"), "9 10 14.000 yes");
    EXPECT_EQ(LinesAfter(first, "Web nb.", 2), QStringList({"1 1.550 16.000 0.000", "2 0.800 16.000 0.000"}));

    EXPECT_TRUE(HasText(pages[1], "Blade section geometry ''Section z = 3.80 m, under the flange''")) << pages[1];
    // The drawing has a page to itself, so the node table's head must not turn up there.
    EXPECT_FALSE(HasText(pages[1], "Node nb."));
    EXPECT_TRUE(HasText(WithoutLeaders(pages[2]), "Blade section S 2 - Section z = 2.15 m, in way of the recess"));
    EXPECT_TRUE(HasText(WithoutLeaders(pages[2]), "Location In way of recess")) << pages[2];
    EXPECT_TRUE(HasText(pages[5], "Blade section geometry ''Section z = 0.50 m''"));
    // The title stands on the first page and is not repeated for sections 2 and 3, hence one page
    // in the whole list that contains it.
    EXPECT_EQ(PageOf(pages, "BLADE SECTIONS DATA"), 0);
    EXPECT_EQ(pages.filter(QStringLiteral("BLADE SECTIONS DATA")).size(), 1);
}

// Flags 2, 4 and 5 are set but the project has three sections, so section 2 alone prints, as its
// data page and its drawing. Flags past the end must be ignored rather than index a section that
// isn't there.
TEST_F(SectionCouplingDataPages, OnlyTheTickedSectionsOfTheListPrint)
{
    TY_Rudder project = FixtureProject(QStringLiteral("coaster_3bearing_ice.rud"));
    ReportOptions options;
    // A selection longer than the section list names no more sections.
    options.blade = Selection({kFalse, kTrue, kFalse, kTrue, kTrue});
    const QStringList pages = PrintDataReportPdf(project, {kDataBladeSections}, options);
    ASSERT_EQ(pages.size(), 2) << pages.join("\f");
    EXPECT_TRUE(HasText(pages[0], "Blade section S 2 -"));
    EXPECT_FALSE(HasText(pages.join("\f"), "S 1 -"));
    EXPECT_FALSE(HasText(pages.join("\f"), "S 3 -"));

    // Nothing ticked: the title alone.
    options.blade = Selection({kFalse, kFalse, kFalse});
    const QStringList none = PrintDataReportPdf(project, {kDataBladeSections}, options);
    ASSERT_EQ(none.size(), 1);
    EXPECT_TRUE(HasText(none[0], "BLADE SECTIONS DATA"));
    // The title prints before any section is looked at, so an empty choice still gives one page,
    // but no section caption may follow it.
    EXPECT_FALSE(HasText(none[0], "Blade section S"));
}

// One row of the parameterised print test. The change is applied to a freshly loaded project
// before printing; afterwards each text in present must be found and each in absent must be
// missing, searched over all pages together.
struct SectionCase {
    // Besides naming what to print, the item decides which fixture project is loaded and which
    // selection of the options is filled.
    int item;
    const char* name;
    std::function<void(TY_Rudder&)> change;
    QStringList present;
    QStringList absent;
    int pages;  // the section's page and its drawing's
};

// GoogleTest builds the test's name from this, so each name must be unique within its
// instantiation and free of blanks and punctuation. Both instantiations may use NoWebs because
// their prefixes, BladeSections and HornSections, keep them apart.
std::string CaseName(const testing::TestParamInfo<SectionCase>& info)
{
    return info.param.name;
}

// Section 1, changed, printed alone: the blade section of the coaster or
// the horn section of the bulk carrier.
class SectionCases : public SectionCouplingDataPages, public testing::WithParamInterface<SectionCase> {};

TEST_P(SectionCases, Print)
{
    const SectionCase& c = GetParam();
    // Anything but the blade item is treated as the horn item. A case for a third item would need
    // its own project and selection here.
    const bool blade = c.item == kDataBladeSections;
    TY_Rudder project =
        FixtureProject(blade ? QStringLiteral("coaster_3bearing_ice.rud") : QStringLiteral("semispade_bulk_180m.rud"));
    c.change(project);
    ReportOptions options;
    (blade ? options.blade : options.horn) = Selection({kTrue});
    const QStringList pages = PrintDataReportPdf(project, {c.item}, options);
    // The pages are joined so that a case can look for texts of the data page and of the drawing
    // in one go, and so that an absent text is ruled out on both.
    const QString all = WithoutLeaders(pages.join("\f"));
    // Expects rather than asserts the count: the text checks below don't index pages, so they can
    // still run and show what did print.
    EXPECT_EQ(pages.size(), c.pages) << all;
    for (const QString& text : c.present)
        EXPECT_TRUE(HasText(all, text)) << text << "\n" << all;
    for (const QString& text : c.absent)
        EXPECT_FALSE(HasText(all, text)) << text << "\n" << all;
}

// Hands out a reference into the project, so what the case lambdas assign reaches the record that
// is printed. A copy would leave the project unchanged and the cases would test nothing.
TY_BladeSection& BladeSection1(TY_Rudder& project)
{
    return project.RudderData.Blade.Sections(1);
}

// Each case spoils or alters one aspect of section 1 and states what must replace it. A material
// index of 0 and one beyond the collection, 99, both have to print the same "No material!" text,
// so neither may be used to look up a material unchecked.
INSTANTIATE_TEST_SUITE_P(
    BladeSections, SectionCases,
    testing::Values(SectionCase{kDataBladeSections,
                                "NoLocation",
                                [](TY_Rudder& p) { BladeSection1(p).Loc = 0; },
                                {"Location No location"},
                                {},
                                2},
                    SectionCase{kDataBladeSections,
                                "NoWebs",
                                [](TY_Rudder& p) {
                                    // All the web arrays are emptied together, while the nodes
                                    // stay. The segment table and the drawing therefore still
                                    // print, which keeps the count at two pages.
                                    BladeSection1(p).WebPos = {};
                                    BladeSection1(p).WebThick = {};
                                    BladeSection1(p).WebHole = {};
                                },
                                {"No input for blade section webs!", "from node to node"},
                                {"Web nb."},
                                2},
                    SectionCase{kDataBladeSections,
                                "NoNodes",
                                [](TY_Rudder& p) {
                                    // Without nodes there is nothing to draw, so the drawing page
                                    // goes and one page is left. The web table doesn't depend on
                                    // the nodes and must still print.
                                    BladeSection1(p).Nodes = {};
                                    BladeSection1(p).Thick = {};
                                    BladeSection1(p).Sym = {};
                                },
                                {"No input for blade section nodes!", "Web nb."},
                                {"Node nb.", "from node", "Blade section geometry"},
                                1},
                    SectionCase{kDataBladeSections,
                                "MaterialOutsideTheCollection",
                                [](TY_Rudder& p) { p.RudderData.Blade.Contour.iMat = 99; },
                                {"Blade material (Yield/ Tensile) No material!"},
                                {},
                                2},
                    SectionCase{kDataBladeSections,
                                "NoBladeMaterial",
                                [](TY_Rudder& p) { p.RudderData.Blade.Contour.iMat = 0; },
                                {"Blade material (Yield/ Tensile) No material!"},
                                {},
                                2},
                    SectionCase{kDataBladeSections,
                                "NameAsTyped",
                                [](TY_Rudder& p) { SetText(BladeSection1(p).Name, u"Frame_12^2 ~a"); },
                                {"Blade section S 1 - Frame_12^2 ~a", "Blade section geometry ''Frame_12^2 ~a''"},
                                {},
                                2},
                    // Rows only for the segments and webs the record holds in full.
                    SectionCase{kDataBladeSections,
                                "ArraysShorterThanTheNodes",
                                [](TY_Rudder& p) {
                                    // Three thicknesses cover the segments 1-2, 2-3 and 3-4, so
                                    // the row from node 4 to 5 must be missing although the nodes
                                    // are there. Likewise one hole value leaves only web 1, even
                                    // though web 2 still has its position and thickness.
                                    BladeSection1(p).Thick.ReDimPreserve(3);
                                    // Makes the second segment differ from its neighbours, so that
                                    // its row must end in "no" while the third still ends in
                                    // "yes".
                                    BladeSection1(p).Sym(2) = kFalse;
                                    BladeSection1(p).WebHole.ReDimPreserve(1);
                                },
                                {"2 3 16.000 no", "3 4 14.000 yes", "1 1.550 16.000 0.000"},
                                {"4 5 ", "2 0.800"},
                                2}),
    CaseName);

// One ticked section gives two pages, data and drawing. The rows are narrower than those of a
// blade section: a segment has no symmetry column and a web has no hole column.
TEST_F(SectionCouplingDataPages, HornSectionsOfTheBulkCarrier)
{
    TY_Rudder project = FixtureProject(QStringLiteral("semispade_bulk_180m.rud"));
    ReportOptions options;
    options.horn = Selection({kTrue, kFalse, kFalse});
    const QStringList pages = PrintDataReportPdf(project, {kDataHornSections}, options);
    ASSERT_EQ(pages.size(), 2) << pages.join("\f");
    const QString first = WithoutLeaders(pages[0]);
    for (const char* text :
         {"HORIZONTAL HORN SECTIONS DATA", "Z at mid-height of Pintle bearing in the user reference system 3.625 (m)",
          "Horizontal horn section S 1 - Horn section 1.20 m above the pintle",
          "Material (Yield/ Tensile) 355.000 /490.000",
          "Z location of section from the mid-height of bearing 1.200 (m)", "X origin of horn reference system 3.400 (m)",
          "X (**)", "Y (**)", "(**) in the horn reference system", "from node to node", "Web nb."})
        EXPECT_TRUE(HasText(first, text)) << text << "\n" << first;
    // This project's rudder has a single pintle bearing, so a row or caption for an upper bearing
    // would be wrong here. The next test goes through the types that have one.
    EXPECT_FALSE(HasText(first, "upper bearing"));
    EXPECT_EQ(LinesAfter(first, "from node to node", 1), QStringList({"1 2 33.000"}));
    EXPECT_EQ(LinesAfter(first, "Web nb.", 2), QStringList({"1 1.350 25.000", "2 0.500 25.000"}));
    EXPECT_TRUE(HasText(pages[1], "Horizontal horn section geometry : ''Horn section 1.20 m above the pintle''"));
    EXPECT_FALSE(HasText(pages[1], "Node nb."));
}

// The bearing rows by rudder type, and the level of the section from the
// lower pintle for the types with two.
TEST_F(SectionCouplingDataPages, HornLevelsByRudderType)
{
    // What one rudder type must print: the bearing rows in order, and the caption of the section's
    // level. The rows common to all types are added in the loop.
    struct Case {
        Long type;
        QStringList rows;
        const char* sectionLevel;
    };
    const QString lower = QStringLiteral("Z at mid-height of Lower bearing in the user reference system 1.111 (m)");
    const QString pintle = QStringLiteral("Z at mid-height of Pintle bearing in the user reference system 1.111 (m)");
    const QString upper = QStringLiteral("Z at mid-height of Upper bearing in the user reference system %1 (m)");
    // The section's level is captioned as the form captions it for the type.
    const char* fromBearing = "Z location of section from the mid-height of bearing 1.200 (m)";
    const char* fromLowerBearing = "Z location of section from the mid-height of lower bearing 1.200 (m)";
    // Type 4 takes the upper level from the horn's own field, 2.222, whereas types 8, 9 and 10
    // take it from ZMid(1), 3.333. Types 7 and 5 print the pintle row alone, yet type 5 still
    // captions the section's level from the lower bearing, so rows and caption must not be derived
    // from one another.
    for (const Case& c :
         {Case{4, {lower, upper.arg("2.222")}, fromLowerBearing}, Case{8, {lower, upper.arg("3.333")}, fromLowerBearing},
          Case{9, {lower, upper.arg("3.333")}, fromLowerBearing}, Case{10, {lower, upper.arg("3.333")}, fromLowerBearing},
          Case{7, {pintle}, fromBearing}, Case{5, {pintle}, fromLowerBearing}}) {
        // Loaded anew for each type, so no case sees fields set by the one before.
        TY_Rudder project = FixtureProject(QStringLiteral("semispade_bulk_180m.rud"));
        project.RudderData.eRudderType = c.type;
        // The three levels are all different, so the number printed shows which field a row was
        // read from.
        project.RudderData.Horn.ZMidHornLow = 1.111f;
        project.RudderData.Horn.ZMidHornUp = 2.222f;
        project.RudderData.ZMid(1) = 3.333f;
        const ZArray<Integer> selection = Selection({kTrue});
        const QString text = WithoutLeaders(
            PrintedText([&](PrintTarget& target) { PrintHornSectionsData(target, project, selection, TraceInfo); }));
        QStringList rows = c.rows;
        rows << "d 4.900 (m)"
             << "e at d/2 1.100 (m)";
        // Reads one line more than expected and drops the first one after the title. For type 4
        // that is five lines read and four compared: lower, upper, d and e. Since the whole list
        // is compared, an extra bearing row would push the others down and fail.
        const QStringList printed = LinesAfter(text, "HORIZONTAL HORN SECTIONS DATA", int(rows.size()) + 1);
        EXPECT_EQ(printed.mid(1), rows) << "type " << c.type << "\n" << text;
        EXPECT_TRUE(HasText(text, c.sectionLevel)) << "type " << c.type << "\n" << text;
    }
}

// The horn section 1 of the bulk carrier, changed, printed alone.
TY_HornSectionH& HornSection1(TY_Rudder& project)
{
    return project.RudderData.Horn.HornSectH(1);
}

// Runs the same test body as the blade cases, on horn section 1 of the bulk carrier. An X origin
// of exactly 0 counts as no reference system and prints a text instead of a number.
INSTANTIATE_TEST_SUITE_P(
    HornSections, SectionCases,
    testing::Values(SectionCase{kDataHornSections,
                                "NoReferenceSystem",
                                [](TY_Rudder& p) { HornSection1(p).XOrigin = 0; },
                                {"X origin of horn reference system No horn reference system"},
                                {},
                                2},
                    SectionCase{kDataHornSections,
                                "NoWebs",
                                [](TY_Rudder& p) {
                                    // A horn web has a position and a thickness but no hole, so
                                    // emptying two arrays removes all webs. The nodes stay, and
                                    // with them the segment table and the drawing.
                                    HornSection1(p).WebPos = {};
                                    HornSection1(p).WebThick = {};
                                },
                                {"No input for horizontal horn section webs!", "from node to node"},
                                {"Web nb."},
                                2},
                    SectionCase{kDataHornSections,
                                "NoNodes",
                                [](TY_Rudder& p) {
                                    // The note on the horn reference system belongs to the node
                                    // table and must disappear with it, as must the drawing's
                                    // page.
                                    HornSection1(p).Nodes = {};
                                    HornSection1(p).Thick = {};
                                },
                                {"No input for horizontal horn section nodes!", "Web nb."},
                                {"Node nb.", "(**) in the horn", "from node", "Horizontal horn section geometry"},
                                1},
                    SectionCase{kDataHornSections,
                                "MaterialOutsideTheCollection",
                                [](TY_Rudder& p) { HornSection1(p).iMat = 99; },
                                {"Material (Yield/ Tensile) No material!"},
                                {},
                                2},
                    SectionCase{kDataHornSections,
                                "NameAsTyped",
                                [](TY_Rudder& p) { SetText(HornSection1(p).Name, u"H_1^2 ~b"); },
                                {"Horizontal horn section S 1 - H_1^2 ~b", "Horizontal horn section geometry : ''H_1^2 ~b''"},
                                {},
                                2},
                    // The horn's section list counts the vertical ones too:
                    // listed after one, the section is the second.
                    SectionCase{kDataHornSections,
                                "NumberedByTheHornsSectionList",
                                [](TY_Rudder& p) {
                                    // An entry holds a section's index within its kind and whether
                                    // it is horizontal. Two entries carry index 1, the first
                                    // vertical and the second horizontal, so horizontal section 1
                                    // is at position 2 and prints as "S 2". The selection still
                                    // goes by the horizontal index: its single flag picks this
                                    // section.
                                    ZArray<TY_HornSectionRef>& list = p.RudderData.Horn.SectionIndex;
                                    list(1) = {1, kFalse};
                                    list(2) = {1, kTrue};
                                    list(3) = {2, kTrue};
                                    list(4) = {3, kTrue};
                                },
                                {"Horizontal horn section S 2 - Horn section 1.20 m above the pintle"},
                                {"S 1 -"},
                                2},
                    SectionCase{kDataHornSections,
                                "ArraysShorterThanTheNodes",
                                [](TY_Rudder& p) {
                                    // Two thicknesses leave the segments 1-2 and 2-3, and one web
                                    // thickness leaves web 1, though the nodes and web positions
                                    // would allow more rows.
                                    HornSection1(p).Thick.ReDimPreserve(2);
                                    HornSection1(p).WebThick.ReDimPreserve(1);
                                },
                                {"2 3 33.000", "1 1.350 25.000"},
                                {"3 4 ", "2 0.500"},
                                2}),
    CaseName);

// A project whose blade and horn section 1 and flange each hold a table
// longer than a page.
TY_Rudder LongTablesProject()
{
    TY_Rudder project = FixtureProject(QStringLiteral("semispade_cargo_120m.rud"));
    constexpr int count = 60;
    // The points advance by 0.01 in the first coordinate while the second swings between 0.1 and
    // 0: point 1 is (0.01, 0.1), point 2 is (0.02, 0). No two points coincide.
    const auto points = [] {
        ZArray<TY_PointUV> points;
        points.ReDim(1, count);
        for (int i = 1; i <= count; ++i)
            points(i) = {Single(i) * 0.01f, Single(i % 2) * 0.1f};
        return points;
    };
    const auto values = [](int size) {
        ZArray<Single> values;
        values.ReDim(1, size);
        for (Single& value : values)
            value = 12;
        return values;
    };
    TY_BladeSection& blade = project.RudderData.Blade.Sections(1);
    blade.Nodes = points();
    // Sixty nodes bound 59 segments, so the segment arrays are one shorter than the node array.
    // The web arrays must all have the full count, since a row prints only for a web that every
    // array covers.
    blade.Thick = values(count - 1);
    blade.Sym.ReDim(1, count - 1);
    blade.WebPos = values(count);
    blade.WebThick = values(count);
    blade.WebHole = values(count);
    TY_HornSectionH& horn = project.RudderData.Horn.HornSectH(1);
    horn.Nodes = points();
    horn.Thick = values(count - 1);
    horn.WebPos = values(count);
    horn.WebThick = values(count);
    TY_Flange& flange = project.RudderData.Coupling.Flange;
    flange.FlangeNodes = points();
    // The bolts' three arrays are kept at the same length, so each bolt has its x and y, its polar
    // values and its flag.
    TY_Bolts& bolts = flange.Bolts;
    bolts.Nodexy = points();
    bolts.NodeRT = points();
    bolts.PolarCoordinates.ReDim(1, count);

    return project;
}

// Tables longer than a page go on under their repeated heads.
TEST_F(SectionCouplingDataPages, LongTablesBreakThePageAndRepeatTheirHeads)
{
    TY_Rudder project = LongTablesProject();
    ReportOptions options;
    options.blade = Selection({kTrue});
    options.horn = Selection({kTrue});
    const QStringList printed =
        PrintDataReportPdf(project, {kDataBladeSections, kDataHornSections, kDataCouplings}, options);
    // The filter counts pages that contain the head, not occurrences, so two heads on one page
    // would count once. It is case-sensitive: "Node nb." is the head in the section tables, "Node
    // Nb." the one for the flange.
    for (const char* head : {"Node nb.", "from node to node", "Web nb.", "Node Nb.", "Bolt Nb."})
        EXPECT_GE(printed.filter(QString::fromLatin1(head)).size(), 2) << head;
}

// No row of a long table runs into the footer wherever the page begins: one
// page per test, so that their long prints run side by side.
class LongTablePages : public SectionCouplingDataPages, public testing::WithParamInterface<int> {};

TEST_P(LongTablePages, NoRowRunsIntoTheFooterWhereverThePageStarts)
{
    TY_Rudder project = LongTablesProject();
    const ZArray<Integer> first = Selection({kTrue});
    // The routine is passed as a callable that draws on whatever target it is given, so the page's
    // starting position is left to the helper. Any word it reports in the footer fails the test
    // and is named in the message.
    EXPECT_EQ(WordsInTheFooter([&](PrintTarget& target) {
                  switch (GetParam()) {
                  case kDataBladeSections: PrintBladeSectionsData(target, project, first, TraceInfo); break;
                  case kDataHornSections: PrintHornSectionsData(target, project, first, TraceInfo); break;
                  default: PrintCouplingData(target, project, TraceInfo); break;
                  }
              }),
              QStringList());
}

// Turns the item numbers into readable test names. The default branch stands for the couplings,
// the one remaining value, just as it does in the switch of the test itself.
INSTANTIATE_TEST_SUITE_P(Pages, LongTablePages, testing::Values(kDataBladeSections, kDataHornSections, kDataCouplings),
                         [](const testing::TestParamInfo<int>& info) {
                             switch (info.param) {
                             case kDataBladeSections: return std::string("BladeSections");
                             case kDataHornSections: return std::string("HornSections");
                             default: return std::string("Couplings");
                             }
                         });

// A circular flange is described by its diameter, so the node table must not appear. The bolts are
// given by radius and angle, and their x and y columns show dashes. Six bolts evenly spaced from
// 30 degrees put the last at 30 + 5 * 60 = 330.
TEST_F(SectionCouplingDataPages, CircularFlangeWithBoltsInPolarCoordinates)
{
    TY_Rudder project = FixtureProject(QStringLiteral("coaster_3bearing_ice.rud"));
    const QStringList pages = PrintDataReportPdf(project, {kDataCouplings});
    ASSERT_EQ(pages.size(), 2) << pages.join("\f");
    const QString data = WithoutLeaders(pages[0]);
    for (const char* text :
         {"HORIZONTAL COUPLING FLANGE", "Flange:", "Material (Yield / Tensile) 300 / 520 (N/mm2)",
          "Locking key NO", "Coupling flange is welded onto the stock NO", "Flange has a circular geometry.",
          "Diameter 0.620 (m)", "Bolts:", "Material (Yield / Tensile) 640 / 800 (N/mm2)",
          "One Bolt Diameter 60.00 (mm)"})
        EXPECT_TRUE(HasText(data, text)) << text << "\n" << data;
    EXPECT_FALSE(HasText(data, "Node Nb."));
    EXPECT_EQ(LinesAfter(data, "Bolt Nb.", 1), QStringList({"1 -- -- 0.225 30.0"}));
    EXPECT_EQ(LineOf(data, "6 "), "6 -- -- 0.225 330.0");
    EXPECT_TRUE(HasText(pages[1], "Horizontal flange coupling geometry:"));
    EXPECT_FALSE(HasText(pages[1], "Bolt Nb."));
}

// The counterpart of the circular flange: the outline comes from a node table, and the bolts have
// x and y with dashes in the polar columns.
TEST_F(SectionCouplingDataPages, FlangeOfNodesWithBoltsInXAndY)
{
    TY_Rudder project = FixtureProject(QStringLiteral("semispade_cargo_120m.rud"));
    const QStringList pages = PrintDataReportPdf(project, {kDataCouplings});
    ASSERT_EQ(pages.size(), 2) << pages.join("\f");
    const QString data = WithoutLeaders(pages[0]);
    EXPECT_FALSE(HasText(data, "circular"));
    // An empty line after every five nodes and bolts.
    EXPECT_EQ(LinesAfter(data, "Node Nb.", 7),
              QStringList({"1 0.450 -0.190", "2 0.450 0.190", "3 0.190 0.450", "4 -0.190 0.450", "5 -0.450 0.190", "",
                           "6 -0.450 -0.190"}));
    EXPECT_EQ(LinesAfter(data, "Bolt Nb.", 7),
              QStringList({"1 0.305 0.126 -- --", "2 0.126 0.305 -- --", "3 -0.126 0.305 -- --", "4 -0.305 0.126 -- --",
                           "5 -0.305 -0.126 -- --", "", "6 -0.126 -0.305 -- --"}));
    EXPECT_TRUE(HasText(pages[1], "Horizontal flange coupling geometry:"));
}

// With neither outline nor bolts there is nothing to draw, so the data page is the only one. All
// the bolt arrays are emptied together to keep the record consistent.
TEST_F(SectionCouplingDataPages, FlangeWithoutGeometryNorBoltsHasNoDrawing)
{
    TY_Rudder project = FixtureProject(QStringLiteral("semispade_cargo_120m.rud"));
    TY_Flange& flange = project.RudderData.Coupling.Flange;
    flange.FlangeNodes = {};
    flange.Bolts.Nodexy = {};
    flange.Bolts.NodeRT = {};
    flange.Bolts.PolarCoordinates = {};
    // Two ways of having no material, index 0 for the flange and an index outside the collection
    // for the bolts. Both must print the same text, which is why it is counted twice below.
    flange.iMat = 0;
    flange.Bolts.iMat = 42;
    const QStringList pages = PrintDataReportPdf(project, {kDataCouplings});
    ASSERT_EQ(pages.size(), 1) << pages.join("\f");
    const QString data = WithoutLeaders(pages[0]);
    for (const char* text : {"No input for Flange geometry!", "No Bolts!"})
        EXPECT_TRUE(HasText(data, text)) << text << "\n" << data;
    // The flange's material and the bolts', each under its heading.
    EXPECT_EQ(data.count(QStringLiteral("Material (Yield / Tensile) No material!")), 2) << data;
    EXPECT_FALSE(HasText(data, "Bolt Nb."));
    // The colon matters: the message "No input for Flange geometry!" also holds the word, but only
    // the drawing's caption has it followed by a colon.
    EXPECT_FALSE(HasText(data, "geometry:"));
}

// A cone has no drawing, so its data takes a single page. The dimensions checked are those of the
// keyed type, including tS, which the hydraulic type must not print.
TEST_F(SectionCouplingDataPages, KeyedConeUnderTheCommonStructuralRules)
{
    TY_Rudder project = FixtureProject(QStringLiteral("semispade_bulk_180m.rud"));
    // The key material follows the coupling type, not a stale key flag.
    project.RudderData.Coupling.Cone.WithKey = kFalse;
    const QStringList pages = PrintDataReportPdf(project, {kDataCouplings});
    ASSERT_EQ(pages.size(), 1) << pages.join("\f");
    const QString data = WithoutLeaders(pages[0]);
    for (const char* text : {"CONE COUPLINGS", "Material of the massive part ST300", "Type of the cone coupling with key",
                             "Key Material ST450", "Geometric properties", "dU 560.00 (mm)", "tS 500.00 (mm)",
                             "d0 510.00 (mm)", "tN 100.00 (mm)", "dN 540.00 (mm)", "dG 360.00 (mm)"})
        EXPECT_TRUE(HasText(data, text)) << text << "\n" << data;
    const QString outerDiameter = LineOf(data, "dE, external diameter of the massive");
    EXPECT_TRUE(outerDiameter.endsWith(" 900.00 (mm)")) << outerDiameter;
    // These rows belong to the cone with hydraulic arrangements, as the next test shows, and must
    // stay out of the keyed one.
    for (const char* text : {"ti ", "lc ", "manufacturer"})
        EXPECT_FALSE(HasText(data, text)) << text;
}

// The key rows follow the hydraulic arrangements, whatever the record's key
// flag holds; printing leaves the flag for a run to bring up to date.
TEST_F(SectionCouplingDataPages, ConeWithHydraulicArrangementsHasNoKey)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    TY_Cone& cone = project.RudderData.Coupling.Cone;
    // Guards the fixture: if the project no longer had hydraulic arrangements, the checks below
    // would be about another kind of cone.
    ASSERT_NE(cone.WithLockKey, kFalse);
    // Set against the hydraulic arrangements on purpose, so a print that followed this flag would
    // show the key material and fail.
    cone.WithKey = kTrue;
    project.RudderData.eProfilType = 4;
    // The value also exercises the number format: 1234.5 has to come out as "1 234.50", with a
    // blank between the thousands and two decimals.
    cone.MF = 1234.5f;
    cone.MT = 678;
    const QString data = WithoutLeaders(PrintDataReportPdf(project, {kDataCouplings}).join("\f"));
    for (const char* text : {"Type of the cone coupling with hydraulic arrangements", "ti 1 000.00 (mm)", "lc 1 000.00 (mm)",
                             "Bending moment provided by the manufacturer 1 234.50 (N.m)",
                             "Torsional moment provided by the manufacturer 678.00 (N.m)"})
        EXPECT_TRUE(HasText(data, text)) << text << "\n" << data;
    EXPECT_FALSE(HasText(data, "Key Material"));
    EXPECT_FALSE(HasText(data, "tS "));
    // The cone is a reference into the printed project, so this reads the record as printing left
    // it. Printing must neither reset the flag nor call the routine that would.
    EXPECT_EQ(cone.WithKey, kTrue);
    EXPECT_FALSE(ui.calls.contains(QStringLiteral("AffectConeKeyVals")));
}

TEST_F(SectionCouplingDataPages, TheConePageNeverRunsIntoTheFooter)
{
    TY_Rudder project = FixtureProject(QStringLiteral("spade_container_200m.rud"));
    project.RudderData.eProfilType = 7;
    // Prints the coupling straight to the target, as the long table tests do, and expects no word
    // of the cone's page to land in the footer.
    EXPECT_EQ(WordsInTheFooter([&](PrintTarget& target) { PrintCouplingData(target, project, TraceInfo); }),
              QStringList());
}

// A vertical flange and a continuous stock have no data page.
TEST_F(SectionCouplingDataPages, CouplingsWithoutADataPage)
{
    // The type is overwritten in a project loaded afresh for each code. Nothing at all may print,
    // not even a title, so the trimmed text has to be empty.
    for (const Long type : {codes::kVerticalFlange, codes::kContinuousStock}) {
        TY_Rudder project = FixtureProject(QStringLiteral("inland_cargo_110m.rud"));
        project.RudderData.eCouplingType = type;
        const QString text = PrintedText([&](PrintTarget& target) { PrintCouplingData(target, project, TraceInfo); });
        EXPECT_TRUE(text.trimmed().isEmpty()) << type << "\n" << text;
    }
}

} // namespace
