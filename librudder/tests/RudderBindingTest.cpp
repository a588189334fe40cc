// The program's bindings reach the library by name, with matching arguments.
#include <gtest/gtest.h>

#include "core/Dll_Rudder.h"

namespace {

TEST(RudderBinding, LoadsTextsAndNamesMissingOnes)
{
    EXPECT_EQ(LoadRudderText(201), u" Helvora text data base");
    EXPECT_EQ(LoadRudderText(2000), u"Nothing to print!");
    EXPECT_EQ(LoadRudderText(999), u"Res #999");
    EXPECT_EQ(LoadRudderText(0), u"Res #0");
    EXPECT_EQ(LoadRudderText(-5), u"Res #-5");
}

TEST(RudderBinding, DataVersionAndCentroid)
{
    EXPECT_EQ(dll::GetRudderDataVersion(), 0.2f);
    const TY_PointUV ring[] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}};
    TY_PointUV centre;
    Single area = 0;
    EXPECT_EQ(dll::ComputeGravityCenter(ring, 5, &centre, &area), 1);
    EXPECT_FLOAT_EQ(area, 2.0f);
    EXPECT_EQ(centre, (TY_PointUV{1.0f, 0.5f}));
}

}  // namespace
