// The horn-section list: where an added or copied section lands in the list
// and in its own array, what it starts with, what a deletion renumbers, and
// the undo step that brings the list back.
#include "kernel/HornSectionList.h"

#include "EditTest.h"
#include "HornFixture.h"

#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "kernel/HornSections.h"

#include <limits>

namespace {

// Checks how adding, copying and deleting keep the parts of the horn's list in step: SectionIndex
// gives the order shown, each entry points into the horizontal or the vertical array, and
// CurHornSection is a position in the list. A section therefore has two numbers, its place in the
// list and its index within its kind, and the cases are picked so that the two differ. Links from
// the rudder's DC data use the horizontal index and must follow a deletion. The tests change the
// global Project and compare it with copies taken before, also after an undo.
class HornSectionListTest : public EditTest {
protected:
    static TY_HornData& Horn() { return Project.RudderData.Horn; }
};

// The list position counts both kinds, the section index only its own. Adding a horizontal section
// after one horizontal and one vertical gives position 3 but section 2.
TEST_F(HornSectionListTest, ANewSectionIsAppendedAndMadeCurrent)
{
    struct Case {
        const char* name;
        std::vector<HornSectionKind> before;
        HornSectionKind added;
        Integer position;  // in the list, and the current section
        Integer section;   // in the horizontal or vertical sections
        const char16_t* sectionName;
    };
    using enum HornSectionKind;
    const Case cases[] = {
        {"a horizontal section first", {}, Horizontal, 1, 1, u"To be entered"},
        {"a horizontal section after two vertical ones", {Vertical, Vertical}, Horizontal, 3, 1, u"To be entered"},
        {"a horizontal section after a horizontal one", {Horizontal, Vertical}, Horizontal, 3, 2, u"To be entered"},
        // A vertical section is named by its place in the list, not among
        // the vertical sections.
        {"a vertical section first", {}, Vertical, 1, 1, u"Section nb. 1"},
        {"a vertical section after two horizontal ones", {Horizontal, Horizontal}, Vertical, 3, 1,
         u"Section nb. 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Horn() = TY_HornData();
        // The starting list is built with the function under test, so a fault in adding to an
        // empty list would show up in the later cases as well.
        for (HornSectionKind kind : c.before)
            AddHornSection(kind);
        // Copied by value after the starting list is built, to show later that the other kind's
        // array and the earlier entries were left alone.
        const TY_HornData before = Horn();

        EXPECT_EQ(AddHornSection(c.added), c.position);
        ASSERT_EQ(Horn().SectionIndex.UBound(), c.position);
        EXPECT_EQ(Horn().CurHornSection, c.position);
        const TY_HornSectionRef& entry = Horn().SectionIndex(c.position);
        EXPECT_EQ(entry.Section, c.section);
        const bool horizontal = c.added == Horizontal;
        EXPECT_EQ(entry.IsHorizontal, ToBoolean(horizontal));
        if (horizontal) {
            ASSERT_EQ(Horn().HornSectH.UBound(), c.section);
            // Comparing against a default section with only the name and material set covers every
            // other field, so a value left over from another section would be noticed.
            TY_HornSectionH expected;
            SetText(expected.Name, c.sectionName);
            expected.iMat = 1;
            EXPECT_TRUE(Horn().HornSectH(c.section) == expected) << "the new section starts empty";
            EXPECT_TRUE(Horn().HornSectV == before.HornSectV);
        } else {
            ASSERT_EQ(Horn().HornSectV.UBound(), c.section);
            // A new vertical section keeps the default material, unlike a horizontal one, which
            // starts with material 1.
            TY_HornSectionV expected;
            SetText(expected.Name, c.sectionName);
            EXPECT_TRUE(Horn().HornSectV(c.section) == expected) << "the new section starts empty";
            EXPECT_TRUE(Horn().HornSectH == before.HornSectH);
        }
        // The entries and sections already there are kept as they were.
        for (int k = 1; k < c.position; ++k)
            EXPECT_TRUE(Horn().SectionIndex(k) == before.SectionIndex(k));
    }
}

TEST_F(HornSectionListTest, UndoRemovesTheAddedSection)
{
    AddHornSection(HornSectionKind::Vertical);
    // Written directly and not through an edit, so this data reaches the undo copy only if the
    // next addition records the project as it stands at that moment.
    SetText(Horn().HornSectV(1).Name, u"Top of the horn");
    Horn().HornSectV(1).ZLoc = 6.5f;
    const TY_Rudder before = Project;

    AddHornSection(HornSectionKind::Horizontal);
    EXPECT_EQ(UndoLabel, "Section data changed");
    EXPECT_EQ(IsModified, kTrue);
    EXPECT_TRUE(ui.calls.contains("RefreshMenuButt4Results: 0|0"));

    UndoDataChange();
    EXPECT_TRUE(Project == before);
    EXPECT_EQ(Horn().SectionIndex.UBound(), 1);
    // The horizontal array had no elements before the addition, and the undo has to take it back
    // to that, not only shorten the list.
    EXPECT_EQ(Horn().HornSectH.UBound(), 0);
    EXPECT_EQ(Horn().CurHornSection, 1);
}

// A position is held in an Integer, so a list of that type's largest length has no number left for
// another entry. The addition must return 0, which is no valid position, and show a box.
TEST_F(HornSectionListTest, AListAsLongAsAPositionCanCountIsRefused)
{
    // Held in a wider type than the position, as the array bounds are.
    constexpr int32_t kLongest = std::numeric_limits<Integer>::max();
    Horn().SectionIndex.ReDim(1, kLongest);
    Horn().CurHornSection = kLongest;
    const TY_Rudder before = Project;

    EXPECT_EQ(AddHornSection(HornSectionKind::Horizontal), 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "No more horn sections can be added.");
    ExpectUnchanged(before);
}

// The copy goes to the end of the list and of its own array: with four entries and three
// horizontal sections it becomes entry 5 and section 4. Input data is taken over, derived values
// are worked out for the new section, and the current rows start at 0.
TEST_F(HornSectionListTest, ACopyIsAppendedOfTheSameKindWithTheSourcesDataButNotItsCurrentRows)
{
    horn_fixture::UseMixedHorn(Horn());
    // Run before the snapshot, so that its derived values are up to date and the whole horn can be
    // compared with it after the undo.
    DeriveProject();
    const TY_HornData before = Horn();

    ASSERT_TRUE(CopyHornSection());
    ASSERT_EQ(Horn().SectionIndex.UBound(), 5);
    EXPECT_EQ(Horn().CurHornSection, 5);
    EXPECT_TRUE(Horn().SectionIndex(5) == (TY_HornSectionRef{4, kTrue}));
    ASSERT_EQ(Horn().HornSectH.UBound(), 4);
    // Refers to the section in the snapshot, which stays valid when the copy enlarges the
    // project's own array.
    const TY_HornSectionH& source = before.HornSectH(1);
    const TY_HornSectionH& copy = Horn().HornSectH(4);
    EXPECT_EQ(RecordText(copy.Name), "Copy of 'Low'");
    EXPECT_EQ(copy.iMat, source.iMat);
    EXPECT_EQ(copy.ZLoc, source.ZLoc);
    EXPECT_EQ(copy.XOrigin, source.XOrigin);
    EXPECT_TRUE(copy.Nodes == source.Nodes);
    EXPECT_TRUE(copy.Thick == source.Thick);
    EXPECT_TRUE(copy.WebPos == source.WebPos);
    EXPECT_TRUE(copy.WebThick == source.WebThick);
    // The source had node 4 and web 2 current, so a plain copy of the record would fail here.
    EXPECT_EQ(copy.CurNode, 0);
    EXPECT_EQ(copy.CurWeb, 0);
    // Its torsion lever is the project's, derived from its own place.
    EXPECT_EQ(copy.HornSecValue3, HornTorsionLever(Project.RudderData, 4));
    // Deriving once more on a duplicate must change nothing, which shows that the copy's crossings
    // already match its own nodes and webs.
    TY_HornSectionH derived = copy;
    HornWebCrossings(derived);
    // Makes sure that there are derived web values at all, so the comparison does not pass on
    // empty arrays.
    EXPECT_TRUE(copy.WebFaceY1.IsDim());
    EXPECT_TRUE(copy == derived) << "its shape derived from its own nodes and webs";
    EXPECT_TRUE(Horn().HornSectH(1) == source) << "the source is untouched";
    EXPECT_EQ(UndoLabel, "Section data changed");

    UndoDataChange();
    EXPECT_TRUE(Horn() == before);
}

// Entry 2 is the only vertical section, so its copy becomes entry 5 and vertical section 2, while
// the three horizontal sections stay as they are.
TEST_F(HornSectionListTest, ACopyOfAVerticalSectionIsVerticalWithBothCurves)
{
    horn_fixture::UseMixedHorn(Horn());
    Horn().CurHornSection = 2;
    // A value and not a reference, because adding the copy enlarges the array the source lies in.
    const TY_HornSectionV source = Horn().HornSectV(1);

    ASSERT_TRUE(CopyHornSection());
    EXPECT_EQ(Horn().CurHornSection, 5);
    EXPECT_TRUE(Horn().SectionIndex(5) == (TY_HornSectionRef{2, kFalse}));
    EXPECT_EQ(Horn().HornSectH.UBound(), 3);
    ASSERT_EQ(Horn().HornSectV.UBound(), 2);
    const TY_HornSectionV& copy = Horn().HornSectV(2);
    EXPECT_EQ(RecordText(copy.Name), "Copy of 'Side wall'");
    EXPECT_EQ(copy.iMat, source.iMat);
    EXPECT_EQ(copy.ZLoc, source.ZLoc);
    EXPECT_TRUE(copy.Nodes == source.Nodes);
    EXPECT_TRUE(copy.Webs == source.Webs);
    EXPECT_EQ(copy.CurNode, 0);
    EXPECT_EQ(copy.CurWeb, 0);
}

// The number of thicknesses follows from the nodes and not from the source's array: one fewer than
// the nodes, and none below two. With one node and a stray thickness in the source, the copy must
// have none.
TEST_F(HornSectionListTest, ACopyHasOneThicknessPerSegment)
{
    struct Case {
        const char* name;
        std::vector<TY_PointUV> nodes;
        int thicknesses;
    };
    const Case cases[] = {
        {"no node", {}, 0},
        {"one node", {{1, 0}}, 0},
        {"two nodes", {{1, 0}, {0, 0}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Horn() = TY_HornData();
        AddHornSection(HornSectionKind::Horizontal);
        TY_HornSectionH& source = Horn().HornSectH(1);
        // Replaces the added section in place, so that its list entry still points to it while
        // nodes and thicknesses can be chosen freely.
        source = horn_fixture::Horizontal(u"S", 1, c.nodes, {});
        // A damaged source may hold a thickness with no segment for it.
        if (c.nodes.size() == 1)
            source.Thick.ReDim(1, 1);

        ASSERT_TRUE(CopyHornSection());
        EXPECT_EQ(Horn().HornSectH(2).Nodes.UBound(), int(c.nodes.size()));
        EXPECT_EQ(Horn().HornSectH(2).Thick.UBound(), c.thicknesses);
        // The source has no webs, and its copy must have an undimensioned web list too.
        EXPECT_FALSE(Horn().HornSectH(2).WebPos.IsDim());
    }
}

TEST_F(HornSectionListTest, NothingIsCopiedOrDeletedWithoutASection)
{
    const TY_Rudder before = Project;
    EXPECT_FALSE(CopyHornSection());
    EXPECT_FALSE(DeleteHornSection());
    ExpectUnchanged(before);
}

// Deleting horizontal section 2 turns section 3 into 2, so Jth moves from 3 to 2, J1h stays at 1
// and the horn spring, linked to the deleted section, is cut to 0. Deleting the vertical section
// touches no link, because links name horizontal sections only.
TEST_F(HornSectionListTest, ADeletionRenumbersTheEntriesOfItsKindAndTheLinksToHorizontalSections)
{
    struct Case {
        const char* name;
        Integer position;
        std::vector<TY_HornSectionRef> entries;  // after
        // The entry before the deleted one becomes current, so 4 gives 3 and 3 gives 2; for the
        // first entry the position stays at 1.
        Integer current;                         // after
        Long hornBeam, j1h, jth;                 // the links after (0 unlinked)
    };
    // Before: H1, V1, H2, H3; the horn spring linked to section 2, J1h to
    // 1 and Jth to 3.
    const Case cases[] = {
        {"the first, horizontal", 1, {{1, kFalse}, {1, kTrue}, {2, kTrue}}, 1, 1, 0, 2},
        {"the vertical one", 2, {{1, kTrue}, {2, kTrue}, {3, kTrue}}, 1, 2, 1, 3},
        {"horizontal section 2", 3, {{1, kTrue}, {1, kFalse}, {2, kTrue}}, 2, 0, 1, 2},
        {"the last", 4, {{1, kTrue}, {1, kFalse}, {2, kTrue}}, 3, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        horn_fixture::UseMixedHorn(Horn());
        TY_RudderData& rudder = Project.RudderData;
        rudder.HasDCModel = kTrue;
        // The three links point to three different horizontal sections, so each horizontal
        // deletion cuts exactly one of them, and the others show whether the renumbering is right.
        rudder.DC.HornBeam = {5e6f, 2, kTrue};
        rudder.DC.J1h = {0.01f, 1, kTrue};
        rudder.DC.Jth = {0.02f, 3, kTrue};
        Horn().CurHornSection = c.position;
        // Brings the derived values up to date before the snapshot, since whole sections and later
        // the whole project are compared with it.
        DeriveProject();
        const TY_Rudder before = Project;

        ASSERT_TRUE(DeleteHornSection());
        ASSERT_EQ(Horn().SectionIndex.UBound(), int(c.entries.size()));
        for (int k = 1; k <= Horn().SectionIndex.UBound(); ++k)
            EXPECT_TRUE(Horn().SectionIndex(k) == c.entries[size_t(k - 1)]) << "entry " << k;
        EXPECT_EQ(Horn().CurHornSection, c.current);
        // The sections that stay are the same ones, named by their new numbers.
        for (int k = 1, old = 1; k <= Horn().SectionIndex.UBound(); ++k, ++old) {
            // Steps over the deleted entry so that the new and old lists stay paired. With
            // position 2 deleted, new entries 1, 2 and 3 are compared with old entries 1, 3 and 4.
            if (old == c.position)
                ++old;
            const TY_HornSectionRef was = before.RudderData.Horn.SectionIndex(old);
            const TY_HornSectionRef now = Horn().SectionIndex(k);
            if (now.IsHorizontal)
                EXPECT_TRUE(Horn().HornSectH(now.Section) == before.RudderData.Horn.HornSectH(was.Section));
            else
                EXPECT_TRUE(Horn().HornSectV(now.Section) == before.RudderData.Horn.HornSectV(was.Section));
        }
        // Four sections less one: the data must leave its array as well, because an entry removed
        // alone would strand a section that nothing points to.
        EXPECT_EQ(Horn().HornSectH.UBound() + Horn().HornSectV.UBound(), 3);
        EXPECT_EQ(rudder.DC.HornBeam.idSec, c.hornBeam);
        EXPECT_EQ(rudder.DC.J1h.idSec, c.j1h);
        EXPECT_EQ(rudder.DC.Jth.idSec, c.jth);
        // A cut link keeps its value and is no longer linked.
        EXPECT_EQ(rudder.DC.HornBeam.isLink, ToBoolean(c.hornBeam != 0));
        EXPECT_EQ(rudder.DC.HornBeam.Value, 5e6f);
        EXPECT_EQ(UndoLabel, "Section data changed");

        UndoDataChange();
        // Compares the whole project and not only the horn, because the undo has to restore the
        // renumbered and cut links too.
        EXPECT_TRUE(Project == before);
    }
}

// After the last deletion the arrays lose their dimension and the current position returns to 0.
// The lookup of the current entry must then give a null pointer, which callers have to expect.
TEST_F(HornSectionListTest, DeletingTheOnlySectionLeavesAnEmptyList)
{
    AddHornSection(HornSectionKind::Horizontal);
    ASSERT_TRUE(DeleteHornSection());
    EXPECT_FALSE(Horn().SectionIndex.IsDim());
    EXPECT_FALSE(Horn().HornSectH.IsDim());
    EXPECT_EQ(Horn().CurHornSection, 0);
    EXPECT_EQ(CurrentHornSectionEntry(Horn()), nullptr);
}

// A stored position may be out of range, for instance from a file, so the reading functions fall
// back to entry 1 while the list has entries. With four entries, 0, 5 and -1 all read as 1.
TEST_F(HornSectionListTest, TheCurrentPositionNamesAnEntryWheneverThereIsOne)
{
    horn_fixture::UseMixedHorn(Horn());
    for (Integer stored : {Integer(0), Integer(5), Integer(-1)}) {
        // Set directly, because MakeHornSectionCurrent ignores a position outside the list and
        // could not produce this state.
        Horn().CurHornSection = stored;
        EXPECT_EQ(CurrentHornSectionPosition(Horn()), 1) << stored;
    }
    MakeHornSectionCurrent(2);
    EXPECT_EQ(CurrentHornSectionH(Horn()), nullptr);
    // Compares addresses: the lookup must return the section inside the project and not a copy.
    // The horizontal lookup gives null for the same entry, so the pair also tells the section's
    // kind.
    EXPECT_EQ(CurrentHornSectionV(Horn()), &Horn().HornSectV(1));
    MakeHornSectionCurrent(9);
    EXPECT_EQ(Horn().CurHornSection, 2) << "a position outside the list changes nothing";
    EXPECT_TRUE(UndoLabel.isEmpty());
}

}  // namespace
