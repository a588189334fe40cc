// The flags derived from the rudder and blade types, whatever the record
// held before.
#include "kernel/RudderFlags.h"

#include "core/CodeTables.h"

#include <gtest/gtest.h>

TEST(RudderFlags, FollowTheRudderAndBladeTypes)
{
    // In the table, blade type 1 counts as single plate only with codes::kSinglePlateProfile, and
    // the blade types 0, 2 and 3 do whatever the profile. The horn follows the rudder type alone:
    // 4 and 7 have one; 0, 2 and 11 do not.
    const struct {
        Long rudderType;
        Long bladeType;
        Long profile;
        Boolean singlePlate;
        Boolean horn;
    } cases[] = {
        {2, 1, 1, kFalse, kFalse},
        {2, 1, codes::kSinglePlateProfile, kTrue, kFalse},
        {4, 2, 1, kTrue, kTrue},
        {7, 3, 7, kTrue, kTrue},
        {11, 1, 7, kFalse, kFalse},
        {0, 0, 0, kTrue, kFalse},
    };
    for (const auto& c : cases) {
        // Starting once from false and once from true exposes a flag that SetRudderFlags leaves
        // unwritten.
        for (Boolean stale : {kFalse, kTrue}) {
            TY_RudderData rudder;
            rudder.eRudderType = c.rudderType;
            rudder.eBladType = c.bladeType;
            rudder.eProfilType = c.profile;
            rudder.IsSinglePlate = stale;
            rudder.HasHorn = stale;
            rudder.HasDCModel = stale;
            SetRudderFlags(rudder);
            EXPECT_EQ(rudder.IsSinglePlate, c.singlePlate) << c.rudderType << " " << c.bladeType << " " << c.profile;
            EXPECT_EQ(rudder.HasHorn, c.horn) << c.rudderType;
            EXPECT_EQ(rudder.HasDCModel, kTrue);
        }
    }
}
