// A prepared picture placed in its box: wholly inside, its proportions
// kept, centred.
#include "forms/FitPicture.h"

#include "FormsTestApplication.h"

#include <QFrame>

#include <gtest/gtest.h>

namespace {

// The application is made in the suite's set-up, which runs before a test body creates its first
// QWidget; Qt needs it to exist by then.
class WithApplication : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureFormsTestApplication(); }
};

// One row of the table. The height fraction comes before the width fraction, as in the call, and
// the expected rectangle is x, y, width, height in the box's coordinates.
struct FitCase {
    const char* what;
    QSize box;
    QSizeF picture;
    double heightFraction;
    double widthFraction;
    QRect expected;
};

class FitPictureInBoxTest : public WithApplication, public testing::WithParamInterface<FitCase> {};

TEST_P(FitPictureInBoxTest, PlacesThePictureWhollyInsideCentred)
{
    const FitCase& c = GetParam();
    QWidget box;
    box.resize(c.box);
    auto* picture = new QWidget(&box);
    FitPictureInBox(&box, picture, c.picture, c.heightFraction, c.widthFraction);
    EXPECT_EQ(picture->geometry(), c.expected) << c.what;
}

// The smaller of the two scales wins: for 300 x 200 in 100 x 60 they are 1/3 and 0.3, so 90 x 60
// with 5 left over at each side. In the last case the fractions allow 150 x 50, which gives a 50 x
// 50 square.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitPictureInBoxTest,
    testing::Values(
        // Comparing h x r with w / r would make it 100 x 67, over the box's bottom.
        FitCase{"3:2 in a low box: the height decides", {100, 60}, {300, 200}, 1, 1, {5, 0, 90, 60}},
        FitCase{"2:1 in a square: the width decides", {100, 100}, {200, 100}, 1, 1, {0, 25, 100, 50}},
        FitCase{"tall picture in a square", {100, 100}, {100, 200}, 1, 1, {25, 0, 50, 100}},
        FitCase{"fractions of the box", {200, 100}, {100, 100}, 0.5, 0.75, {75, 25, 50, 50}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

using FitPictureInBoxFrame = WithApplication;

TEST_F(FitPictureInBoxFrame, StaysInsideTheBoxFrameAndIgnoresAnEmptyPicture)
{
    QFrame box;
    box.setFrameStyle(QFrame::Box | QFrame::Plain);
    box.setLineWidth(2);
    // The 2 pixel frame leaves 100 x 60 inside, so the picture gets the 90 x 60 of the first case,
    // moved by 2 both ways: x is 2 + 5.
    box.resize(104, 64);
    auto* picture = new QWidget(&box);
    FitPictureInBox(&box, picture, {300, 200}, 1, 1);
    EXPECT_EQ(picture->geometry(), QRect(7, 2, 90, 60));

    // An empty size has no proportions to keep, so the geometry of the previous call must stand.
    FitPictureInForm(&box, picture, {0, 0}, 1, 1);
    EXPECT_EQ(picture->geometry(), QRect(7, 2, 90, 60));
}

}  // namespace
