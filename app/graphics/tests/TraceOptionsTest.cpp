// The drawing options every drawing starts from, and the view boxes of a
// drawing-options dialog.
#include "graphics/TraceOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Collects pointers to the view flags so that a test can set them in one loop. They point into the
// record passed in, so they hold only while that record lives. A flag left out of the list would
// keep its default, and the test would no longer show that the call resets it.
std::vector<Boolean*> ShowFlags(TY_TraceInfo& o)
{
    return {&o.ShowAxes,          &o.ShowNodeMarks,          &o.ShowNodeNumbers,     &o.ShowStockAxis,
            &o.ShowBearingMarks,  &o.ShowConeMark,           &o.ShowStockLabel,      &o.SpareFlag,
            &o.ShowOutline,       &o.ShowStiffeners,         &o.ShowStiffenerNumbers, &o.ShowPlates,
            &o.ShowPlateNumbers,  &o.ShowBladeLevels,        &o.ShowBladeLevelLabels, &o.ShowSectionNodes,
            &o.ShowSectionNodeNumbers, &o.ShowSectionWebs,   &o.ShowSectionWebNumbers, &o.ShowHornDimensions,
            &o.ShowHornLevels,    &o.ShowHornLevelLabels,    &o.ShowHornNodes,       &o.ShowHornNodeNumbers,
            &o.ShowHornWebs,      &o.ShowHornWebNumbers,     &o.HornCrossingsReady,  &o.ShowFlangeNodes,
            &o.ShowFlangeNodeNumbers, &o.ShowBolts,          &o.ShowBoltNumbers};
}

TEST(InitTraceInfo, ResetsTheViewFlagsAndKeepsTheCouplingFlagsAndStyle)
{
    TY_TraceInfo options;
    // Every flag set, as a previous view may have left them.
    for (Boolean* flag : ShowFlags(options))
        *flag = kTrue;
    options.GridSpacing = 7;
    // The call has to replace these bits, not add to them: 5 becomes 32, where adding would give
    // 37.
    options.OptionBits = 5;
    options.BaseOptionBits = 4;
    options.CurrentObject = 8;
    options.Style.TextSize1 = 9;
    options.Style.UseSelection = kTrue;
    options.Style.SelectedPlates.ReDim(1, 2);
    options.Colours.First.ReDim(0, 27);
    options.Colours.First(3) = 255;
    // Copied after the set-up and before the call, so whatever is not changed in expected below
    // must come through untouched, such as the grid spacing of 7 and the colour 255.
    TY_TraceInfo expected = options;

    InitTraceInfo(options, 0.2f, 400, 70, kFalse, kTrue, kFalse, kTrue);

    // What the call sets.
    expected.Style.DrawingUnit = 0.2f;
    expected.Style.DrawingScale = 400;
    expected.Style.LabelSize = 70;
    expected.ShowAxes = kFalse;
    expected.ShowStockAxis = kTrue;
    expected.Style.ShowGraduations = kFalse;
    expected.Style.ForPrinter = kTrue;
    expected.OptionBits = 32;
    // The outline is to stay on while the other blade flags go off in the loop below.
    expected.ShowOutline = kTrue;
    // The flags of the blade, its sections and the horn are cleared; the horn
    // dimensions and the four flange and bolt flags are not.
    for (Boolean* flag : {&expected.ShowNodeMarks, &expected.ShowNodeNumbers, &expected.ShowBearingMarks,
                          &expected.ShowConeMark, &expected.ShowStockLabel, &expected.SpareFlag,
                          &expected.ShowStiffeners, &expected.ShowStiffenerNumbers, &expected.ShowPlates,
                          &expected.ShowPlateNumbers, &expected.ShowBladeLevels, &expected.ShowBladeLevelLabels,
                          &expected.ShowSectionNodes, &expected.ShowSectionNodeNumbers, &expected.ShowSectionWebs,
                          &expected.ShowSectionWebNumbers, &expected.ShowHornLevels, &expected.ShowHornLevelLabels,
                          &expected.ShowHornNodes, &expected.ShowHornNodeNumbers, &expected.ShowHornWebs,
                          &expected.ShowHornWebNumbers, &expected.HornCrossingsReady})
        *flag = kFalse;
    // Compares the records as a whole; the checks after it repeat single fields so that a failure
    // names the field and its value.
    EXPECT_TRUE(options == expected);
    EXPECT_EQ(options.ShowHornDimensions, kTrue);
    EXPECT_EQ(options.ShowFlangeNodes, kTrue);
    EXPECT_EQ(options.ShowBoltNumbers, kTrue);
    EXPECT_EQ(options.OptionBits, 32);
}

// One row of the case table: which lists the rudder has, which boxes are ticked and which flags
// must come out. The flags are compared by position, so their order here, in the rows and in the
// shown array must agree.
struct ViewBoxesCase {
    const char* what;
    bool outline;
    bool stiffeners;
    bool plates;
    ViewOptionBoxes boxes;
    // ShowAxes, ShowStockAxis, ShowNodeMarks, ShowNodeNumbers, ShowStiffeners,
    // ShowStiffenerNumbers, ShowPlates
    std::array<Boolean, 7> expected;
};

// Shares its name with the function under test. Inside the test body the plain name means this
// class, which is why the call there is written with a leading ::.
class ReadViewOptions : public testing::TestWithParam<ViewBoxesCase> {};

TEST_P(ReadViewOptions, ShowsWhatIsTickedAndExists)
{
    const ViewBoxesCase& c = GetParam();
    TY_RudderData rudder;
    // The nodes keep their default values, as these cases vary the presence of the list and not
    // its contents.
    if (c.outline)
        rudder.Blade.Contour.Nodes.ReDim(1, 4);
    if (c.stiffeners)
        rudder.Blade.Stiffeners.ReDim(1, 1);
    if (c.plates)
        rudder.Blade.Plates.ReDim(1, 2);
    TY_TraceInfo options;
    // Flags left set by an earlier view are cleared where a box says so.
    options.ShowNodeMarks = kTrue;
    // Starting from true, the false expected with no box ticked has to be written by the call,
    // even though the plates exist.
    options.ShowPlates = kTrue;
    ::ReadViewOptions(c.boxes, rudder, options);
    const std::array<Boolean, 7> shown{options.ShowAxes,        options.ShowStockAxis,  options.ShowNodeMarks,
                                       options.ShowNodeNumbers, options.ShowStiffeners, options.ShowStiffenerNumbers,
                                       options.ShowPlates};
    // The test name holds just the case's index, so the description is added to the failure
    // message.
    EXPECT_EQ(shown, c.expected) << c.what;
}

constexpr Boolean T = kTrue;
constexpr Boolean F = kFalse;

// Without a contour the first four flags go off, and without stiffeners and plates the last three.
// Six boxes drive seven flags: in the last row the first box alone turns on both ShowAxes and
// ShowStockAxis.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadViewOptions,
    testing::Values(
        ViewBoxesCase{"all ticked, all lists", true, true, true, {true, true, true, true, true, true},
                      {T, T, T, T, T, T, T}},
        ViewBoxesCase{"all ticked, no blade contour", false, true, true, {true, true, true, true, true, true},
                      {F, F, F, F, T, T, T}},
        ViewBoxesCase{"all ticked, no stiffener or plate", true, false, false, {true, true, true, true, true, true},
                      {T, T, T, T, F, F, F}},
        ViewBoxesCase{"none ticked", true, true, true, {false, false, false, false, false, false},
                      {F, F, F, F, F, F, F}},
        ViewBoxesCase{"axes and plates", true, true, true, {true, false, false, false, false, true},
                      {T, T, F, F, F, F, T}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
