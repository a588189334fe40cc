// The direct-calculation links follow the sections when one is deleted,
// and the linked values follow an edit of their source within its undo
// step, derived as a run derives them.
#include "kernel/SectionLinks.h"
#include "kernel/LinkedValues.h"
#include "kernel/ProjectRecompute.h"

#include "FixtureEditTest.h"

#include "core/DisplayState.h"
#include "kernel/BladeSectionEdits.h"
#include "kernel/DCModelRows.h"
#include "kernel/HornEdits.h"
#include "kernel/ProjectCommit.h"
#include "kernel/RunInputChecks.h"
#include "kernel/StockEdits.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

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

class LinkedValuesTest : public FixtureEditTest {};

// An edit of a section's geometry, a stock diameter or the horn carries the
// values linked to it in its own undo step, each named in the error list,
// with the value a run derives.
TEST_F(LinkedValuesTest, AnEditOfASourceCarriesItsLinkedValues)
{
    struct Case {
        const char* fixture;
        Integer section;  // the blade section made current first, 0 none
        std::function<bool()> edit;
        const char* label;
        DCLinkKind kind;
        const char* line;  // the start of the line naming the change
    };
    const Case cases[] = {
        {"inland_cargo_110m.rud", 2,
         [] {
             SectionNodeValues node = SectionNodeValuesOf(*CurrentBladeSection(Project.RudderData.Blade), 3);
             node.Thick += 2;
             return StoreSectionNodeValues(3, node);
         },
         "Node section data changes", kLinkBlade1, "This edit updated J10 from 168668.9 cm4 to "},
        {"coaster_3bearing_ice.rud", 0, [] { return StoreStockNumber(StockNumber::Diameter, 1, 0.26f); },
         "Stock data changes", kLinkStock1, "This edit updated J40 from 39761 cm4 to "},
        {"semispade_cargo_120m.rud", 0, [] { return StoreHornNumber(HornNumber::e, 0.95f); }, "Horn data changes",
         kLinkHornSpring, "This edit updated Spring from 2.289311E+07 N/m to "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Open(QString::fromLatin1(c.fixture));
        if (c.section > 0)
            MakeBladeSectionCurrent(c.section);
        const TY_Rudder before = Project;
        ASSERT_TRUE(c.edit());

        EXPECT_EQ(UndoLabel, c.label);
        EXPECT_TRUE(UndoCopy == before) << "one Undo gives back the source and its value";
        TY_Rudder fresh = Project;
        RecomputeDerived(fresh, nullptr);
        EXPECT_NE(DCRowValue(Project.RudderData.DC, c.kind), DCRowValue(before.RudderData.DC, c.kind));
        EXPECT_EQ(DCRowValue(Project.RudderData.DC, c.kind), DCRowValue(fresh.RudderData.DC, c.kind));
        EXPECT_TRUE(OutOfDateLinkedValues(Project).empty());
        ASSERT_FALSE(ui.errorList.isEmpty());
        EXPECT_TRUE(ui.errorList.first().startsWith(QString::fromLatin1(c.line))) << qPrintable(ui.errorList.first());
        EXPECT_TRUE(ui.boxes.empty());
    }
}

// An edit within its source's range may make the source give a value the
// linked value's box refuses, or none finite: the project keeps the value it
// held, out of date, the edit names what the source would give with the
// value typed, the run refuses it, and one Undo gives back the source.
TEST_F(LinkedValuesTest, AnEditNeverStoresALinkedValueItsBoxRefuses)
{
    struct Case {
        const char* fixture;
        Integer section;
        std::function<bool()> edit;
        DCLinkKind kind;
        const char* line;
    };
    const Case cases[] = {
        {"inland_cargo_110m.rud", 2,
         [] {
             SectionNodeValues node = SectionNodeValuesOf(*CurrentBladeSection(Project.RudderData.Blade), 2);
             node.X = 999;
             return StoreSectionNodeValues(2, node);
         },
         kLinkBlade1, "J10 of the direct calculation would be 58 697 120 000 000 cm4 from blade section S 2 (X of "
         "node 2 of blade section S 2 = 999 m)"},
        {"semispade_cargo_120m.rud", 0, [] { return StoreHornNumber(HornNumber::d, 5e-5f); }, kLinkHornSpring,
         "Spring of the direct calculation would be "},
        {"semispade_cargo_120m.rud", 0, [] { return StoreHornNumber(HornNumber::d, 1e-30f); }, kLinkHornSpring,
         "Spring of the direct calculation would be inf N/m from horizontal horn section S 1 (d of the horn = "
         "1E-30 m)"},
        {"semispade_bulk_180m.rud", 0, [] { return StoreStockNumber(StockNumber::Diameter, 1, 1e-30f); }, kLinkStock1,
         "J30 of the direct calculation would be 0 cm4 from a diameter of 1E-30 m, outside its range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Open(QString::fromLatin1(c.fixture));
        if (c.section > 0)
            MakeBladeSectionCurrent(c.section);
        const TY_Rudder before = Project;
        ASSERT_TRUE(c.edit());
        EXPECT_EQ(DCRowValue(Project.RudderData.DC, c.kind), DCRowValue(before.RudderData.DC, c.kind));
        EXPECT_TRUE((LinkedValueOrigin(Project, c.kind) == ValueOrigin::OutOfDate));
        ASSERT_EQ(ui.errorList.size(), 1) << qPrintable(ui.errorList.join('\n'));
        EXPECT_TRUE(ui.errorList[0].startsWith(QString::fromUtf8(c.line))) << qPrintable(ui.errorList[0]);
        EXPECT_TRUE(ui.errorList[0].endsWith(" until its source is corrected.")) << qPrintable(ui.errorList[0]);
        EXPECT_FALSE(OutOfRangeFaults(Project).filter(QString::fromUtf8(c.line)).isEmpty());
        UndoProjectChange();
        EXPECT_TRUE(Project == before);
    }
}

// A horn without its d gives no spring: the edit keeps the stored one,
// without a question, names it, and it shows as out of date.
TEST_F(LinkedValuesTest, AValueItsSourceCannotGiveIsKeptOutOfDate)
{
    Open(QStringLiteral("semispade_cargo_120m.rud"));
    Project.RudderData.Horn.d = 0;
    const Single spring = Project.RudderData.DC.HornBeam.Value;

    ASSERT_TRUE(StoreHornNumber(HornNumber::e, 0.95f));
    EXPECT_EQ(Project.RudderData.DC.HornBeam.Value, spring);
    EXPECT_EQ(Project.RudderData.DC.HornBeam.isLink, kTrue);
    EXPECT_TRUE((LinkedValueOrigin(Project, kLinkHornSpring) == ValueOrigin::OutOfDate));
    EXPECT_FALSE((LinkedValueOrigin(Project, kLinkBlade1) == ValueOrigin::OutOfDate));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ui.errorList,
              QStringList{"Spring of the direct calculation cannot be derived from horizontal horn section S 1 while d "
                          "of the horn is 0. It keeps 22 893 110 N/m until its source is corrected."});
}

}  // namespace
