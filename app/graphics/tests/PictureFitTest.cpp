/*
 * Checks FittedPictureRect, which places a picture in a box: as large as the given fractions of
 * the box allow, centred, and with its proportions kept. A table compares exact rectangles worked
 * out by hand, and a sweep over many sizes checks the same rules as properties, without fixed
 * results. The last test covers a picture, box or fraction of zero, which has to give an empty
 * rectangle.
 */
#include "graphics/PictureFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* what;
    QSizeF picture;
    QSizeF container;
    // The height fraction comes before the width fraction, here and in the call, although sizes
    // are written width first. The row with 0.5 and 0.75 would catch a swap: the usable part is 75
    // x 50, so a square picture becomes 50 x 50 at (25, 25).
    double heightFraction;
    double widthFraction;
    QRectF expected;
};

class PictureFit : public testing::TestWithParam<FitCase> {};

// For example, a square at 0.95 of a 200 x 100 box may use 190 x 95. The height limits it to 95 x
// 95, and centring leaves (200 - 95) / 2 = 52.5 at the left and 2.5 at the top.
TEST_P(PictureFit, TakesTheLargestPlaceInsideTheBoxKeepingTheProportions)
{
    const FitCase& c = GetParam();
    const QRectF fitted = FittedPictureRect(c.picture, c.container, c.heightFraction, c.widthFraction);
    EXPECT_NEAR(fitted.left(), c.expected.left(), 1e-9) << c.what;
    EXPECT_NEAR(fitted.top(), c.expected.top(), 1e-9) << c.what;
    EXPECT_NEAR(fitted.width(), c.expected.width(), 1e-9) << c.what;
    EXPECT_NEAR(fitted.height(), c.expected.height(), 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureFit,
    testing::Values(
        FitCase{"twice as wide as high in a square", {200, 100}, {100, 100}, 1, 1, {0, 25, 100, 50}},
        // A box too low for the full width: the height decides (a wrong
        // test would give 100 x 66.7, over the bottom of the box).
        FitCase{"3:2 in a low box", {300, 200}, {100, 60}, 1, 1, {5, 0, 90, 60}},
        FitCase{"tall picture in a square", {100, 200}, {100, 100}, 1, 1, {25, 0, 50, 100}},
        FitCase{"square at 0.95 of a wide box", {50, 50}, {200, 100}, 0.95, 0.95, {52.5, 2.5, 95, 95}},
        FitCase{"different fractions", {100, 100}, {100, 100}, 0.5, 0.75, {25, 25, 50, 50}},
        FitCase{"same proportions as the box", {30, 20}, {300, 200}, 1, 1, {0, 0, 300, 200}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PictureFit, LiesWithinItsPartOfTheBoxForAnyProportions)
{
    for (double pw : {1.0, 37.0, 100.0, 333.0})
        for (double ph : {1.0, 52.0, 100.0, 250.0})
            for (QSizeF box : {QSizeF(100, 60), QSizeF(60, 100), QSizeF(640, 480)}) {
                const QRectF fitted = FittedPictureRect({pw, ph}, box, 0.95, 0.75);
                // The usable part, centred in the box and worked out separately from the function.
                // For the 100 x 60 box it starts at (12.5, 1.5) and measures 75 x 57.
                const QRectF part((box.width() * 0.25) / 2, (box.height() * 0.05) / 2, box.width() * 0.75,
                                  box.height() * 0.95);
                // The part is widened by a hair, since rounding could otherwise put an edge that
                // touches it just outside.
                EXPECT_TRUE(part.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(fitted))
                    << pw << "x" << ph << " in " << box.width() << "x" << box.height();
                EXPECT_NEAR(fitted.width() / fitted.height(), pw / ph, 1e-9);
                // It fills the part in one direction.
                EXPECT_TRUE(qFuzzyCompare(fitted.width(), part.width()) ||
                            qFuzzyCompare(fitted.height(), part.height()));
            }
}

TEST(PictureFit, NothingToFitGivesAnEmptyPlace)
{
    // One zero at a time: the picture's width, the box's height, then the height fraction. The
    // proportions cannot be formed from the first, so it must not end in a division result.
    EXPECT_TRUE(FittedPictureRect({0, 100}, {100, 100}, 1, 1).isEmpty());
    EXPECT_TRUE(FittedPictureRect({100, 100}, {100, 0}, 1, 1).isEmpty());
    EXPECT_TRUE(FittedPictureRect({100, 100}, {100, 100}, 0, 1).isEmpty());
}

}  // namespace
