// The walk over the results record finds every value that is not a finite
// number and names its field.
#include "kernel/ResultFields.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ResultFields, NonFiniteValuesAreNamedByTheirField)
{
    TY_ResRudder results;
    EXPECT_TRUE(NonFiniteResultFields(results).isEmpty());

    results.SectionResults.ReDim(1, 2);
    results.NormalForces.CR(2) = -std::numeric_limits<Single>::infinity();
    results.SectionResults(2).ChecksIce.Shear(1).Value = std::numeric_limits<Single>::infinity();
    results.PintleResults(3).PushRatio(2) = std::numeric_limits<Single>::quiet_NaN();
    results.NormalDC.Nodes(2)(0).MAbs = std::numeric_limits<Single>::quiet_NaN();

    const QStringList expected = {"NormalForces.CR(2)", "NormalDC.Nodes(2)(0).MAbs",
                                  "SectionResults(2).ChecksIce.Shear(1).Value", "PintleResults(3).PushRatio(2)"};
    EXPECT_EQ(NonFiniteResultFields(results), expected);
}

}  // namespace
