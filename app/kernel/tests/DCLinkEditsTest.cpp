// The link wizard of the direct-calculation data: its section lists, the
// choice the record holds, the value a choice gives, and OK storing what
// the wizard shows as one undo step, or refusing a value no rudder can have.
#include "kernel/DCLinkEdits.h"

#include "DCFixtures.h"
#include "EditTest.h"

namespace {

class DCLinkEditsTest : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        Project = dcfixture::Project(2);
        TY_RudderData& r = Project.RudderData;
        r.Blade.Sections.ReDim(1, 3);
        r.Blade.Sections(1) = dcfixture::PlateSection(u"Upper", 3.2f);
        r.Blade.Sections(2) = dcfixture::PlateSection(u" Mid ", 1.25f);
        r.Blade.Sections(3) = dcfixture::PlateSection(u"Lower", 0.5f);
        r.Horn.HornSectH.ReDim(1, 1);
        r.Horn.HornSectH(1) = dcfixture::BoxHornSection(false);
        SetText(r.Horn.HornSectH(1).Name, u"Root");
        r.Horn.HornSectH(1).ZLoc = 2.4f;
        r.Horn.SectionIndex.ReDim(1, 1);
        r.Horn.SectionIndex(1) = {1, kTrue};
        r.DSto(1) = 0.3f;
        r.DC.BBlad(1) = {1.0f, 20000, 2, kTrue};
        r.DC.BStock(1) = {0.6f, 0.28f, kTrue, 39761, kTrue};
        DeriveProject();
    }

    TY_RudderData& Rudder() { return Project.RudderData; }
};

}  // namespace

TEST_F(DCLinkEditsTest, SectionListsOfEachSource)
{
    EXPECT_EQ(LinkSectionItems(Rudder(), kLinkBlade3),
              (QStringList{"Select a section", "S 1 - Upper ( Z = 3.200m )", "S 2 - Mid ( Z = 1.250m )",
                           "S 3 - Lower ( Z = 0.500m )"}));
    EXPECT_EQ(LinkSectionItems(Rudder(), kLinkJth), (QStringList{"Select a section", "S 1 - Root ( z = 2.400m )"}));
    EXPECT_EQ(LinkSectionItems(Rudder(), kLinkSoleBeam), QStringList{"No section available"});
    Rudder().SolepieceSections.ReDim(1, 1);
    SetText(Rudder().SolepieceSections(1).Name, u" Sole");
    Rudder().SolepieceSections(1).ZLoc = 0.3f;
    EXPECT_EQ(LinkSectionItems(Rudder(), kLinkSoleBeam), (QStringList{"Select a section", "S1 -  Sole (z = 0.300 m)"}));
    for (DCLinkKind kind : {kLinkStock1, kLinkStock2, kLinkSolePintle})
        EXPECT_TRUE(LinkSectionItems(Rudder(), kind).isEmpty()) << kind;

    EXPECT_EQ(LinkedValueName(kLinkHornSpring), "Spring");
    EXPECT_EQ(LinkedValueUnit(kLinkHornSpring), "N/m");
    EXPECT_EQ(LinkedValueName(kLinkJ1h), "Inertia");
    EXPECT_EQ(LinkedValueUnit(kLinkSolePintle), "cm4");
}

// The horn's section list counts its vertical sections too: a horizontal
// section listed after one is named by its place in that list, as the
// horn-section form, its drawing and the reports name it.
TEST_F(DCLinkEditsTest, HornSectionsAreNamedByTheirPlaceInTheHornsList)
{
    TY_HornData& horn = Rudder().Horn;
    horn.HornSectH.ReDimPreserve(3);
    SetText(horn.HornSectH(2).Name, u"H2");
    horn.HornSectH(2).ZLoc = 3;
    SetText(horn.HornSectH(3).Name, u"Section nb. 4");
    horn.HornSectH(3).ZLoc = 3.6f;
    horn.HornSectV.ReDim(1, 1);
    horn.SectionIndex.ReDim(1, 4);
    horn.SectionIndex(1) = {1, kTrue};
    horn.SectionIndex(2) = {2, kTrue};
    horn.SectionIndex(3) = {1, kFalse};
    horn.SectionIndex(4) = {3, kTrue};
    EXPECT_EQ(LinkSectionItems(Rudder(), kLinkJ1h),
              (QStringList{"Select a section", "S 1 - Root ( z = 2.400m )", "S 2 - H2 ( z = 3.000m )",
                           "S 4 - Section nb. 4 ( z = 3.600m )"}));
    // Item 3, the section without nodes, cannot be computed: the error line
    // names it as the list does.
    EXPECT_EQ(LinkedValueOf(Rudder(), kLinkJ1h, {3, false, 0}).value, 0);
    EXPECT_EQ(ui.errorList, QStringList{"Horizontal horn section S 4 not calculable"});
}

TEST_F(DCLinkEditsTest, TheChoiceTheRecordHolds)
{
    EXPECT_EQ(StoredLinkChoice(Rudder(), kLinkBlade1), (DCLinkChoice{2, true, 0}));
    // A linked stock beam shows the stock diameter, an unlinked one its own.
    EXPECT_EQ(StoredLinkChoice(Rudder(), kLinkStock1), (DCLinkChoice{-1, true, 0.3f}));
    Rudder().DC.BStock(1).isLink = kFalse;
    Rudder().DC.BStock(1).Diam = 0.28f;
    EXPECT_EQ(StoredLinkChoice(Rudder(), kLinkStock1), (DCLinkChoice{-1, false, 0.28f}));
    // The solepiece pintle beam has no stock diameter to follow.
    Rudder().DC.SoleBeamPintle.isLink = kTrue;
    EXPECT_EQ(StoredLinkChoice(Rudder(), kLinkSolePintle), (DCLinkChoice{-1, false, 0.15f}));
    // A section number beyond the list selects none.
    Rudder().DC.BBlad(2).idSec = 4;
    EXPECT_EQ(StoredLinkChoice(Rudder(), kLinkBlade2).section, -1);
    Rudder().DC.SoleBeam.idSec = 1;
    EXPECT_EQ(StoredLinkChoice(Rudder(), kLinkSoleBeam).section, -1);
    Rudder().DC.HornBeam.idSec = 1;
    EXPECT_EQ(StoredLinkChoice(Rudder(), kLinkHornSpring).section, 1);
}

TEST_F(DCLinkEditsTest, TheValueAChoiceGives)
{
    const struct {
        DCLinkKind kind;
        DCLinkChoice choice;
        DCLinkedValue expected;
    } cases[] = {
        {kLinkBlade2, {2, false, 0}, {0, 20000}},
        {kLinkBlade2, {0, false, 0}, {0, 0}},
        {kLinkBlade2, {-1, false, 0}, {0, 0}},
        // π 30⁴ / 64 = 39 760.8 and π 35⁴ / 64 = 73 661.8 cm⁴, shown whole.
        {kLinkStock1, {-1, true, 0.35f}, {0.3f, 39761}},
        {kLinkStock1, {-1, false, 0.35f}, {0.35f, 73662}},
        {kLinkSolePintle, {-1, true, 0.35f}, {0.35f, 73662}},
        {kLinkSoleBeam, {1, true, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        const DCLinkedValue linked = LinkedValueOf(Rudder(), c.kind, c.choice);
        EXPECT_EQ(linked.diameter, c.expected.diameter) << c.kind;
        EXPECT_EQ(linked.value, c.expected.value) << c.kind;
    }
    // Without the horn's d the spring cannot be computed: the user is told.
    Rudder().Horn.d = 0;
    EXPECT_EQ(LinkedValueOf(Rudder(), kLinkHornSpring, {1, false, 0}).value, 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "You have to input a value for d of the horn!");
}

TEST_F(DCLinkEditsTest, OkStoresAChangedChoiceAsOneUndoStep)
{
    const TY_DCData before = Rudder().DC;
    DCLinkChoice chosen = StoredLinkChoice(Rudder(), kLinkStock1);
    chosen.link = false;
    chosen.diameter = 0.35f;
    ASSERT_EQ(StoreLinkChoice(kLinkStock1, chosen, 73662), LinkStore::Stored);
    EXPECT_EQ(Rudder().DC.BStock(1).Inertia, 73662);
    EXPECT_EQ(Rudder().DC.BStock(1).Diam, 0.35f);
    EXPECT_EQ(Rudder().DC.BStock(1).isLink, kFalse);
    EXPECT_EQ(Rudder().DC.BStock(1).InertiaFromDiam, kTrue);
    EXPECT_EQ(UndoLabel, "Direct Calculation data changes");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_TRUE(UndoCopy.RudderData.DC == before);

    // A value linked to its section is the one the wizard shows it gives.
    const DCLinkChoice horn{1, true, 0};
    const Single given = LinkedValueOf(Rudder(), kLinkJ2h, horn).value;
    ASSERT_EQ(StoreLinkChoice(kLinkJ2h, horn, given), LinkStore::Stored);
    EXPECT_TRUE(Rudder().DC.J2h == (TY_BeamLink{given, 1, kTrue}));
    ASSERT_EQ(StoreLinkChoice(kLinkBlade3, {3, false, 0}, 20000), LinkStore::Stored);
    EXPECT_TRUE(Rudder().DC.BBlad(3) == (TY_BeamBlade{0.8f, 20000, 3, kFalse}));
    // The solepiece pintle beam keeps its link flag.
    Rudder().DC.SoleBeamPintle.isLink = kTrue;
    ASSERT_EQ(StoreLinkChoice(kLinkSolePintle, {-1, false, 0.2f}, 7854), LinkStore::Stored);
    EXPECT_TRUE(Rudder().DC.SoleBeamPintle == (TY_BeamStock{0.5f, 0.2f, kTrue, 7854, kTrue}));
}

// OK stores what the wizard shows, whether or not the choice changed; only
// a row that already holds it, value and all, is left as it is.
TEST_F(DCLinkEditsTest, OkStoresTheShownValueOfAnUnchangedChoiceUnlessTheRowHoldsIt)
{
    // A value typed over a row whose inertia came from a diameter: the same
    // diameter gives it again.
    Rudder().DC.BStock(1) = {0.6f, 0.4f, kFalse, 5000, kFalse};
    const DCLinkChoice unchanged = StoredLinkChoice(Rudder(), kLinkStock1);
    const DCLinkedValue shown = LinkedValueOf(Rudder(), kLinkStock1, unchanged);
    EXPECT_EQ(shown.value, 125664);  // π 40⁴ / 64 cm⁴
    ASSERT_EQ(StoreLinkChoice(kLinkStock1, unchanged, shown.value), LinkStore::Stored);
    EXPECT_TRUE(Rudder().DC.BStock(1) == (TY_BeamStock{0.6f, 0.4f, kTrue, 125664, kFalse}));
    EXPECT_EQ(UndoLabel, "Direct Calculation data changes");
    EXPECT_EQ(UndoCopy.RudderData.DC.BStock(1).Inertia, 5000);

    // A blade section whose value the record holds unrounded, as its link
    // refresh leaves it: it shows as the same whole number.
    Rudder().DC.BBlad(1).Inertia = 20000.3f;
    UndoLabel.clear();
    IsModified = kFalse;
    const TY_Rudder before = Project;
    for (DCLinkKind kind : {kLinkBlade1, kLinkStock1}) {
        const DCLinkChoice choice = StoredLinkChoice(Rudder(), kind);
        EXPECT_EQ(StoreLinkChoice(kind, choice, LinkedValueOf(Rudder(), kind, choice).value), LinkStore::Unchanged)
            << kind;
    }
    // A solepiece section gives no value to store.
    EXPECT_EQ(StoreLinkChoice(kLinkSoleBeam, {1, true, 0}, 0), LinkStore::Unchanged);
    ExpectUnchanged(before);
}

// A value no rudder can have is refused with its name and range, never
// stored or brought within the range.
TEST_F(DCLinkEditsTest, OkRefusesAValueOrDiameterNoRudderCanHave)
{
    Project.RudderData.eRudderType = 4;
    const TY_Rudder before = Project;
    const struct {
        DCLinkKind kind;
        DCLinkChoice chosen;
        Single value;
        const char* message;
    } cases[] = {
        // Type 4 has no second stock beam: its value is named by its kind.
        {kLinkStock2, {-1, false, 1e30f}, 1,
         "Diameter for Inertia of the direct calculation must be a number above 0 and at most 1 000 m."},
        {kLinkStock1, {-1, false, 1001}, 1,
         "Diameter for J40 of the direct calculation must be a number above 0 and at most 1 000 m."},
        // π (100 × 100)⁴ / 64 cm⁴: a diameter within its range whose inertia is not.
        {kLinkStock1, {-1, false, 100}, 4.9087385e14f,
         "J40 of the direct calculation must be a number from 1 to 1 000 000 000 000 cm4. The chosen source gives "
         "490 873 900 000 000."},
        // "Select a section": no value.
        {kLinkBlade1, {0, true, 0}, 0,
         "J10 of the direct calculation must be a number from 1 to 1 000 000 000 000 cm4. The chosen source gives 0."},
        {kLinkHornSpring, {1, false, 0}, 2e13f,
         "Spring of the direct calculation must be a number from 1 to 10 000 000 000 000 N/m. The chosen source "
         "gives 20 000 000 000 000."},
    };
    for (const auto& c : cases) {
        ui.boxes.clear();
        EXPECT_EQ(StoreLinkChoice(c.kind, c.chosen, c.value), LinkStore::Refused) << c.message;
        ExpectUnchanged(before);
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        EXPECT_EQ(LinkedValueProblem(c.kind, {c.chosen.diameter, c.value}), c.message);
    }
    EXPECT_EQ(LinkedValueProblem(kLinkJth, {0, 1e12f}), "");
    EXPECT_EQ(LinkedValueProblem(kLinkSolePintle, {1000, 1}), "");
}
