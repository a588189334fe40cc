// The direct-calculation links follow the sections when one is deleted.
#include "kernel/SectionLinks.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Link {
    Long idSec;
    bool isLink;
};

TEST(SectionLinks, BladeBeamsFollowTheDeletedSection)
{
    struct Case {
        Integer deleted;
        std::array<Link, 3> before;
        std::array<Link, 3> after;
    };
    const Case cases[] = {
        // The link to the deleted section is cut; later ones move down.
        {2, {{{4, true}, {2, true}, {1, true}}}, {{{3, true}, {0, false}, {1, true}}}},
        {2, {{{1, true}, {2, true}, {4, true}}}, {{{1, true}, {0, false}, {3, true}}}},
        // No link (0) stays none whatever goes.
        {1, {{{0, false}, {0, false}, {2, true}}}, {{{0, false}, {0, false}, {1, true}}}},
        // A number kept while not linked follows its section all the same.
        {3, {{{5, false}, {3, true}, {2, true}}}, {{{4, false}, {0, false}, {2, true}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        TY_DCData data;
        for (int i = 1; i <= 3; ++i) {
            data.BBlad(i).idSec = c.before[size_t(i - 1)].idSec;
            data.BBlad(i).isLink = ToBoolean(c.before[size_t(i - 1)].isLink);
            data.BBlad(i).Inertia = Single(i);
        }
        RenumberDCBladeSections(c.deleted, data);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(data.BBlad(i).idSec, c.after[size_t(i - 1)].idSec) << "beam " << i;
            EXPECT_EQ(data.BBlad(i).isLink, ToBoolean(c.after[size_t(i - 1)].isLink)) << "beam " << i;
            EXPECT_EQ(data.BBlad(i).Inertia, Single(i)) << "the value stays";
        }
    }
}

TEST(SectionLinks, HornLinksFollowTheDeletedSectionAndBladeLinksStay)
{
    TY_DCData data;
    data.HornBeam = {2.1e8f, 1, kTrue};
    data.J1h = {0.5f, 3, kTrue};
    data.J2h = {0.6f, 4, kTrue};
    data.Jth = {0.7f, 0, kFalse};
    data.BBlad(1).idSec = 4;
    data.BBlad(1).isLink = kTrue;

    RenumberDCHornSections(3, data);
    EXPECT_EQ(data.HornBeam, (TY_BeamLink{2.1e8f, 1, kTrue}));
    EXPECT_EQ(data.J1h, (TY_BeamLink{0.5f, 0, kFalse}));
    EXPECT_EQ(data.J2h, (TY_BeamLink{0.6f, 3, kTrue}));
    EXPECT_EQ(data.Jth, (TY_BeamLink{0.7f, 0, kFalse}));
    EXPECT_EQ(data.BBlad(1).idSec, 4);

    RenumberDCBladeSections(1, data);
    EXPECT_EQ(data.BBlad(1).idSec, 3);
    EXPECT_EQ(data.HornBeam.idSec, 1) << "a blade section's deletion leaves the horn links";
}

}  // namespace
