// The program's bindings reach the library by name, with matching arguments.
#include <gtest/gtest.h>

#include "core/Dll_Rudder.h"

namespace {

TEST(RudderBinding, LoadsTextsAndNamesMissingOnes)
{
    // The leading blank belongs to the text. A number without a text, zero and negatives included,
    // gives "Res #" and the number instead of an error.
    EXPECT_EQ(LoadRudderText(201), u" Helvora text data base");
    EXPECT_EQ(LoadRudderText(2000), u"Nothing to print!");
    EXPECT_EQ(LoadRudderText(999), u"Res #999");
    EXPECT_EQ(LoadRudderText(0), u"Res #0");
    EXPECT_EQ(LoadRudderText(-5), u"Res #-5");
}

TEST(RudderBinding, DataVersionAndCentroid)
{
    EXPECT_EQ(dll::GetRudderDataVersion(), 0.2f);
    // The ring repeats its first point, and the count of 5 includes it. The 2 x 1 rectangle has
    // area 2 and its centre at (1, 0.5).
    const TY_PointUV ring[] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    TY_PointUV centre;
    Single area = 0;
    EXPECT_EQ(dll::ComputeGravityCenter(ring, 5, &centre, &area), 1);
    EXPECT_FLOAT_EQ(area, 2.0f);
    EXPECT_EQ(centre, (TY_PointUV{1.0f, 0.5f}));
}

TEST(RudderBinding, DrawingExportsAreFoundAndRefuseAMissingTarget)
{
    TY_RudderData rudder;
    TY_TraceInfo options;
    TitleBlock title;
    // With a null painter each call must return 0, where a drawing that was carried out returns 1,
    // even though the other arguments are real objects.
    EXPECT_EQ(dll::TraceBlade(nullptr, &rudder, 1, 1, &options), 0);
    EXPECT_EQ(dll::TraceBladeSect(nullptr, &rudder, 1, 1, &options), 0);
    EXPECT_EQ(dll::TraceFlangeCoupling(nullptr, &rudder, 1, 1, &options), 0);
    EXPECT_EQ(dll::PrintDrawingData(nullptr, &rudder, &options, &title, 0, 0, 1, 1, 0, 0, 2), 0);
    EXPECT_EQ(dll::ScaleWindow(nullptr, nullptr, 0, 0, 1, 1, 200), 0);
    EXPECT_EQ(dll::Cartouche(nullptr, &title, 0, 0, 0, 0), 0);
}

}  // namespace
