// Adding horn sections: where the new section lands in the list and in its
// own array, what it starts with, and the undo step that takes it away again.
#include "kernel/HornSectionList.h"

#include "EditTest.h"

#include "core/DisplayState.h"

#include <limits>

namespace {

class HornSectionListTest : public EditTest {
protected:
    static TY_HornData& Horn() { return Project.RudderData.Horn; }
};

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
        for (HornSectionKind kind : c.before)
            AddHornSection(kind);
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
            TY_HornSectionH expected;
            SetText(expected.Name, c.sectionName);
            expected.iMat = 1;
            EXPECT_TRUE(Horn().HornSectH(c.section) == expected) << "the new section starts empty";
            EXPECT_TRUE(Horn().HornSectV == before.HornSectV);
        } else {
            ASSERT_EQ(Horn().HornSectV.UBound(), c.section);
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
    EXPECT_EQ(Horn().HornSectH.UBound(), 0);
    EXPECT_EQ(Horn().CurHornSection, 1);
}

TEST_F(HornSectionListTest, AListAsLongAsAPositionCanCountIsRefused)
{
    constexpr int32_t kLongest = std::numeric_limits<Integer>::max();
    Horn().SectionIndex.ReDim(1, kLongest);
    Horn().CurHornSection = kLongest;
    const TY_Rudder before = Project;

    EXPECT_EQ(AddHornSection(HornSectionKind::Horizontal), 0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "No more horn sections can be added.");
    ExpectUnchanged(before);
}

}  // namespace
