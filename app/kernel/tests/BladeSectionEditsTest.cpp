// The blade section form's edits: the section list, a section's header and
// its node and web rows, each one undo step recorded before the change, and
// values refused whole.
#include "kernel/BladeSectionEdits.h"

#include "EditTest.h"

#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "kernel/SectionProperties.h"

#include <array>
#include <functional>
#include <limits>
#include <vector>

namespace {

// A section with nodes (x, y) and webs (x, thickness, hole); segment k has
// thickness 10 + k and is symmetric when k is odd, and the values a run
// derives are filled so that a copy can be seen to leave them.
TY_BladeSection Section(const char16_t* name, Long loc, Single z, std::vector<TY_PointUV> nodes,
                        std::vector<std::array<Single, 3>> webs)
{
    TY_BladeSection s;
    SetText(s.Name, name);
    s.Loc = loc;
    s.z = z;
    const int n = int(nodes.size());
    // An empty list stays not dimensioned, as it is in a section just added, instead of getting
    // the bounds 1 to 0.
    if (n > 0)
        s.Nodes.ReDim(1, n);
    for (int k = 1; k <= n; ++k)
        s.Nodes(k) = nodes[size_t(k - 1)];
    // Segments lie between neighbouring nodes, so n nodes have n - 1 of them and a single node has
    // none. Four nodes give the thicknesses 11, 12 and 13, the first and third segment symmetric.
    if (n > 1) {
        s.Thick.ReDim(1, n - 1);
        s.Sym.ReDim(1, n - 1);
        s.ArcCoef.ReDim(1, n - 1);
    }
    for (int k = 1; k < n; ++k) {
        s.Thick(k) = Single(10 + k);
        s.Sym(k) = ToBoolean(k % 2 == 1);
    }
    const int m = int(webs.size());
    if (m > 0) {
        s.WebPos.ReDim(1, m);
        s.WebThick.ReDim(1, m);
        s.WebHole.ReDim(1, m);
        s.WebFaceY1.ReDim(1, m);
        s.WebFaceY2.ReDim(1, m);
    }
    for (int k = 1; k <= m; ++k) {
        s.WebPos(k) = webs[size_t(k - 1)][0];
        s.WebThick(k) = webs[size_t(k - 1)][1];
        s.WebHole(k) = webs[size_t(k - 1)][2];
        // A made-up face value: a section whose shape is derived anew should not keep it. ArcCoef
        // and WebFaceY2 stay as ReDim leaves them.
        s.WebFaceY1(k) = 0.1f;
    }
    return s;
}

// Supplies a project with known sections, links and current items. A test that does not call
// UseFourSections works on a project without sections.
class BladeSectionEditsTest : public EditTest {
protected:
    // Four sections at 5.2, 2.8, 1.875 and 0.9 m, the second current, and
    // blade beams linked to sections 4, 2 and 1.
    void UseFourSections()
    {
        TY_Blade& blade = Project.RudderData.Blade;
        blade.Sections.ReDim(1, 4);
        blade.Sections(1) = Section(u"Under the flange", 1, 5.2f, {{0, 0.2f}, {2.9f, 0.2f}, {2.9f, 0}}, {});
        blade.Sections(2) = Section(u"A", 2, 2.8f, {{0, 0.2f}, {1, 0.22f}, {2, 0.15f}, {2.9f, 0}},
                                    {{0.95f, 15, 0}, {1.95f, 13, 0.15f}});
        blade.Sections(3) = Section(u"Recess", 3, 1.875f, {}, {});
        blade.Sections(4) = Section(u"Low", 2, 0.9f, {{0, 0.1f}, {3.4f, 0}}, {{0.4f, 15, 0}});
        // The current items differ from the defaults, so a test can tell whether an edit kept,
        // moved or cleared them.
        blade.Sections(2).CurNode = 3;
        blade.Sections(2).CurWeb = 2;
        blade.CurSection = 2;
        TY_RudderData& rudder = Project.RudderData;
        rudder.HasDCModel = kTrue;
        // The third value is the number of the linked section and the fourth the link flag. The
        // links stand after, on and before the current section 2, so deleting it meets the three
        // cases a link can be in.
        rudder.DC.BBlad(1) = {1, 520000, 4, kTrue};
        rudder.DC.BBlad(2) = {1, 430000, 2, kTrue};
        rudder.DC.BBlad(3) = {1, 450000, 1, kTrue};
        DeriveProject();
    }

    // Looks the blade up in Project at every call, so the tests can go on using it after an edit
    // or an undo has replaced the section list.
    static TY_Blade& Blade() { return Project.RudderData.Blade; }
    static QString NameOf(int i) { return RecordText(Blade().Sections(i).Name); }
};

TEST_F(BladeSectionEditsTest, AddingToANewProjectMakesTheFirstSection)
{
    // A list that is not dimensioned reports an upper bound of 0, so the bound also serves as the
    // number of sections.
    ASSERT_EQ(Blade().Sections.UBound(), 0);
    EXPECT_EQ(CurrentBladeSection(Blade()), nullptr);

    AddBladeSection();
    ASSERT_EQ(Blade().Sections.UBound(), 1);
    EXPECT_EQ(Blade().CurSection, 1);
    const TY_BladeSection& added = Blade().Sections(1);
    EXPECT_EQ(NameOf(1), "To be entered");
    EXPECT_EQ(added.Loc, kOtherSection);
    EXPECT_EQ(added.z, 0);
    EXPECT_FALSE(added.Nodes.IsDim());
    EXPECT_FALSE(added.WebPos.IsDim());
    EXPECT_EQ(UndoLabel, "Section data changes");
    EXPECT_EQ(IsModified, kTrue);

    // The undo step was recorded before the change: Undo removes the section.
    UndoDataChange();
    // The list is read anew here: the reference taken above named a section that the undo has
    // removed.
    EXPECT_EQ(Blade().Sections.UBound(), 0);
}

TEST_F(BladeSectionEditsTest, ACopyTakesTheSectionsDataButNotItsCurrentItemsAndDerivesItsShape)
{
    UseFourSections();
    // Held by value, because adding a section dimensions the list anew and a reference into it
    // might not survive. It also serves to show that the source section did not change.
    const TY_BladeSection original = Blade().Sections(2);

    ASSERT_TRUE(CopyBladeSection());
    ASSERT_EQ(Blade().Sections.UBound(), 5);
    EXPECT_EQ(Blade().CurSection, 5);
    const TY_BladeSection& copy = Blade().Sections(5);
    EXPECT_EQ(NameOf(5), "Copy of 'A'");
    EXPECT_EQ(copy.Loc, original.Loc);
    EXPECT_EQ(copy.z, original.z);
    EXPECT_TRUE(copy.Nodes == original.Nodes);
    EXPECT_TRUE(copy.Thick == original.Thick);
    EXPECT_TRUE(copy.Sym == original.Sym);
    EXPECT_TRUE(copy.WebPos == original.WebPos);
    EXPECT_TRUE(copy.WebThick == original.WebThick);
    EXPECT_TRUE(copy.WebHole == original.WebHole);
    // The source has node 3 and web 2 current; the copy starts with none.
    EXPECT_EQ(copy.CurNode, 0);
    EXPECT_EQ(copy.CurWeb, 0);
    // Deriving the shape once more must change nothing. Had the copy carried over the face value
    // filled in by hand, this derivation would replace it and the comparison below would fail.
    TY_BladeSection derived = copy;
    ProfileThicknessAtWebs(derived);
    EXPECT_TRUE(copy.ArcCoef.IsDim());
    EXPECT_TRUE(copy == derived) << "its shape derived from its own nodes and webs";
    EXPECT_TRUE(Blade().Sections(2) == original) << "the original is untouched";
    EXPECT_EQ(UndoLabel, "Section data changes");
    // The undo copy still has four sections, so it was taken before the fifth was added.
    EXPECT_EQ(UndoCopy.RudderData.Blade.Sections.UBound(), 4);
}

TEST_F(BladeSectionEditsTest, DeletingASectionMovesTheLinksAndUndoBringsBothBack)
{
    UseFourSections();
    const TY_Rudder before = Project;

    ASSERT_TRUE(DeleteBladeSection());
    ASSERT_EQ(Blade().Sections.UBound(), 3);
    EXPECT_EQ(NameOf(1), "Under the flange");
    EXPECT_EQ(NameOf(2), "Recess");
    EXPECT_EQ(NameOf(3), "Low");
    EXPECT_EQ(Blade().CurSection, 1);
    const TY_DCData& dc = Project.RudderData.DC;
    // With section 2 gone, the link to section 4 follows its section to number 3, the link to
    // section 2 is cleared together with its flag, and the link to section 1 stays.
    EXPECT_EQ(dc.BBlad(1).idSec, 3);
    EXPECT_EQ(dc.BBlad(2).idSec, 0);
    EXPECT_EQ(dc.BBlad(2).isLink, kFalse);
    EXPECT_EQ(dc.BBlad(3).idSec, 1);
    EXPECT_EQ(UndoLabel, "Section data changes");

    UndoDataChange();
    // Comparing the whole project covers the links and the current section as well as the list, so
    // one undo step has to hold them all.
    EXPECT_TRUE(Project == before);
}

TEST_F(BladeSectionEditsTest, TheSectionBeforeTheDeletedOneBecomesCurrent)
{
    struct Case {
        int count;
        Integer current;
        Integer after;
    };
    // The first gone, the former second is current; the last gone, the
    // one before; no current one reads as the first; the only one gone,
    // none.
    const Case cases[] = {{3, 1, 1}, {3, 3, 2}, {3, 2, 1}, {3, 0, 1}, {1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " sections, current " << c.current);
        // The list is dimensioned for each case, since the deletion of the case before left it one
        // section shorter.
        Blade().Sections.ReDim(1, c.count);
        for (int i = 1; i <= c.count; ++i)
            SetText(Blade().Sections(i).Name, QString::number(i).toStdU16String());
        Blade().CurSection = c.current;
        ASSERT_TRUE(DeleteBladeSection());
        EXPECT_EQ(Blade().Sections.UBound(), c.count - 1);
        EXPECT_EQ(Blade().CurSection, c.after);
    }
    // This holds only because the case with a single section comes last in the table.
    EXPECT_TRUE(Blade().Sections.IsNull()) << "the last section gone leaves the list not dimensioned";
}

TEST_F(BladeSectionEditsTest, WithoutSectionsCopyAndDeleteDoNothing)
{
    const TY_Rudder before = Project;
    EXPECT_FALSE(CopyBladeSection());
    EXPECT_FALSE(DeleteBladeSection());
    EXPECT_FALSE(StoreBladeSectionName(QStringLiteral("X")));
    EXPECT_FALSE(StoreBladeSectionLocation(1));
    EXPECT_FALSE(StoreBladeSectionLevel(1));
    ExpectUnchanged(before);
}

TEST_F(BladeSectionEditsTest, StoringTheHeaderCompletesAnEmptyNameAndLocation)
{
    UseFourSections();
    // Written directly, so it makes no undo step; storing location 0 below then has to replace it
    // with a valid one.
    Blade().Sections(2).Loc = 0;
    ASSERT_TRUE(StoreBladeSectionName(QString()));
    // The undo copy is looked at before the next store, which replaces it with a later state.
    EXPECT_EQ(RecordText(UndoCopy.RudderData.Blade.Sections(2).Name), "A");
    ASSERT_TRUE(StoreBladeSectionLocation(0));
    ASSERT_TRUE(StoreBladeSectionLevel(-1.25f));
    EXPECT_EQ(NameOf(2), "To be entered");
    EXPECT_EQ(Blade().Sections(2).Loc, kOtherSection);
    EXPECT_EQ(Blade().Sections(2).z, -1.25f);
    EXPECT_EQ(UndoLabel, "Section data changes");
    // One step per field: Undo takes back the level alone.
    EXPECT_EQ(RecordText(UndoCopy.RudderData.Blade.Sections(2).Name), "To be entered");
    EXPECT_EQ(UndoCopy.RudderData.Blade.Sections(2).Loc, kOtherSection);

    // The name is stored as the data file reads it back: without the blanks
    // around it; blanks alone are no name.
    ASSERT_TRUE(StoreBladeSectionName(QStringLiteral(" Rudder root ")));
    ASSERT_TRUE(StoreBladeSectionLocation(kInWayOfRecess));
    EXPECT_EQ(NameOf(2), "Rudder root");
    // Without its trailing blanks this is the name already stored, so nothing changes and the
    // store reports false.
    EXPECT_FALSE(StoreBladeSectionName(QStringLiteral("Rudder root  ")));
    ASSERT_TRUE(StoreBladeSectionName(QStringLiteral("   ")));
    EXPECT_EQ(NameOf(2), "To be entered");
    EXPECT_EQ(Blade().Sections(2).Loc, kInWayOfRecess);
}

TEST_F(BladeSectionEditsTest, AHeaderFieldWithAProblemIsRefused)
{
    UseFourSections();
    // NaN compares false with both limits, so a check that only asks whether a value lies below or
    // above them would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        // The store is kept as a function so that it runs inside the loop, after the boxes are
        // cleared and the project has been saved for comparison.
        std::function<bool()> store;
        // The message for the name lists just the characters that cannot be stored, so the blank
        // between the two words is missing from it.
        QString message;
    } cases[] = {
        {[nan] { return StoreBladeSectionLevel(nan); },
         "Z of blade section S 2 must be a number from -1 000 to 1 000 m."},
        {[] { return StoreBladeSectionLevel(1000.5f); },
         "Z of blade section S 2 must be a number from -1 000 to 1 000 m."},
        {[] { return StoreBladeSectionLocation(4); }, "Location of blade section S 2 must be one of its list: 1 to 3."},
        {[] { return StoreBladeSectionLocation(-1); }, "Location of blade section S 2 must be one of its list: 1 to 3."},
        // The data file would save the name as "? ??????".
        {[] { return StoreBladeSectionName(QStringLiteral(u"Ψ Секция")); },
         QStringLiteral(u"The blade section name holds characters that the project file cannot store: ΨСекция. "
                        "Please write them otherwise.")},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ui.boxes.clear();
        EXPECT_FALSE(c.store());
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, c.message);
        ExpectUnchanged(before);
    }
}

TEST_F(BladeSectionEditsTest, TheRecessLocationIsOfferedBySteelAndYachtRulesForType2AndHornRudders)
{
    // The refused cases fail for one of two reasons: types 1 and 6 under the steel rules fail by
    // their type, while types 2 and 4, offered there, fail under the inland and bulk carrier
    // rules.
    const struct {
        Long ruleSet;
        Long type;
        bool offered;
    } cases[] = {
        {codes::kSteelShips, 2, true}, {codes::kSteelShips, 4, true},  {codes::kSteelShips, 7, true},
        {codes::kSteelShips, 10, true}, {codes::kYachts, 8, true},     {codes::kSteelShips, 1, false},
        {codes::kSteelShips, 6, false}, {codes::kInland, 2, false},    {codes::kCsrBulk, 4, false},
    };
    for (const auto& c : cases) {
        Project.ShipData.RuleSet = c.ruleSet;
        Project.RudderData.eRudderType = c.type;
        EXPECT_EQ(OffersRecessLocation(Project), c.offered) << "rule set " << c.ruleSet << ", type " << c.type;
    }
}

TEST_F(BladeSectionEditsTest, ANodeRowIsStoredWithTheSegmentEndingThere)
{
    UseFourSections();
    ASSERT_TRUE(StoreSectionNodeValues(3, {1000, -500, 14.5f, kFalse}));
    const TY_BladeSection& section = Blade().Sections(2);
    // 1000 and -500 lie exactly on the limits and are accepted; the next test refuses values half
    // a unit beyond them.
    EXPECT_EQ(section.Nodes(3).u, 1000);
    EXPECT_EQ(section.Nodes(3).v, -500);
    // Node 3 ends the segment that starts at node 2, so its row writes thickness and symmetry at
    // index 2, one below the node's number.
    EXPECT_EQ(section.Thick(2), 14.5f);
    EXPECT_EQ(section.Sym(2), kFalse);
    EXPECT_EQ(section.Thick(1), 11) << "the other segments stay";
    EXPECT_EQ(UndoLabel, "Node section data changes");
    EXPECT_EQ(UndoCopy.RudderData.Blade.Sections(2).Nodes(3).u, 2);

    // Node 1 ends no segment: its thickness is not read.
    ASSERT_TRUE(StoreSectionNodeValues(1, {0.05f, 0.2f, -3, kTrue}));
    EXPECT_EQ(section.Nodes(1).u, 0.05f);
    // A thickness of -3 would be refused at node 3, yet this store succeeds. Segment 1 starts at
    // node 1 and belongs to the row of node 2, so it keeps its 11.
    EXPECT_EQ(section.Thick(1), 11);
}

TEST_F(BladeSectionEditsTest, ANodeRowBeyondTheLimitsPostsItsErrorLineAndStoresNothing)
{
    UseFourSections();
    // A coordinate out of range gets this general line whichever of the two is wrong; a thickness
    // gets a line of its own that gives the range.
    const QString mistyping = QStringLiteral("Some mistyping has been made for node 3 of blade section S 2");
    const struct {
        SectionNodeValues values;
        QString line;
    } cases[] = {
        {{1000.5f, 0.1f, 12, kTrue}, mistyping},
        {{-1000.5f, 0.1f, 12, kTrue}, mistyping},
        {{1, 500.5f, 12, kTrue}, mistyping},
        {{1, -500.5f, 12, kTrue}, mistyping},
        {{std::numeric_limits<float>::quiet_NaN(), 0, 12, kTrue}, mistyping},
        {{1, 0.1f, -0.5f, kTrue},
         "Thickness of node 3 of blade section S 2 must be a number from 0 to 10 000 mm."},
    };
    const TY_Rudder before = Project;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // Emptied for each case, so that the single line and the beep expected below can only come
        // from this store.
        ui.errorList.clear();
        ui.calls.clear();
        EXPECT_FALSE(StoreSectionNodeValues(3, c.values));
        EXPECT_EQ(ui.errorList, QStringList{c.line});
        EXPECT_TRUE(ui.calls.contains("Beep"));
        // Rows report through the error list and a beep, whereas a refused header field opens a
        // message box.
        EXPECT_TRUE(ui.boxes.empty());
        ExpectUnchanged(before);
    }
}

TEST_F(BladeSectionEditsTest, AWebRowIsStoredOrRefusedWithItsErrorLine)
{
    UseFourSections();
    ASSERT_TRUE(StoreSectionWebValues(2, {1.9f, 14, 0.2f}));
    const TY_BladeSection& section = Blade().Sections(2);
    EXPECT_EQ(section.WebPos(2), 1.9f);
    EXPECT_EQ(section.WebThick(2), 14);
    EXPECT_EQ(section.WebHole(2), 0.2f);
    EXPECT_EQ(UndoLabel, "Web section data changes");

    const TY_Rudder before = Project;
    // The successful store above left its label and the modified flag. Both are cleared so that a
    // trace left by a refused store would show.
    UndoLabel.clear();
    IsModified = kFalse;
    const QString place = QStringLiteral("web 2 of blade section S 2");
    // Each row has one wrong value, in the order position, thickness, hole breadth, so the line
    // expected does not depend on which value is checked first.
    const struct {
        SectionWebValues values;
        QString line;
    } cases[] = {
        {{1.9f, -1, 0}, "Thickness of " + place + " must be a number from 0 to 10 000 mm."},
        {{1.9f, 14, -0.1f}, "Hole breadth of " + place + " must be a number from 0 to 1 000 m."},
        {{1001, 14, 0}, "X of " + place + " must be a number from -1 000 to 1 000 m."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        ui.errorList.clear();
        EXPECT_FALSE(StoreSectionWebValues(2, c.values));
        EXPECT_EQ(ui.errorList, QStringList{c.line});
        ExpectUnchanged(before);
    }
}

TEST_F(BladeSectionEditsTest, MakingItemsCurrentKeepsToTheLists)
{
    UseFourSections();
    MakeBladeSectionCurrent(9);
    EXPECT_EQ(Blade().CurSection, 2);
    // Section 2 has four nodes and two webs, so 5 and 3 are each one past the end; such a request
    // is ignored, not moved to the last item.
    MakeSectionNodeCurrent(5);
    MakeSectionWebCurrent(3);
    EXPECT_EQ(Blade().Sections(2).CurNode, 3);
    EXPECT_EQ(Blade().Sections(2).CurWeb, 2);
    MakeBladeSectionCurrent(4);
    // The web is looked up in the current section, so section 4 has to be made current first. Its
    // only web is number 1.
    MakeSectionWebCurrent(1);
    EXPECT_EQ(Blade().CurSection, 4);
    EXPECT_EQ(Blade().Sections(4).CurWeb, 1);
    EXPECT_TRUE(UndoLabel.isEmpty()) << "the current items are no undo step";

    // A current index naming no section reads as the first.
    Blade().CurSection = 0;
    EXPECT_EQ(CurrentBladeSectionNumber(Blade()), 1);
    // The addresses are compared: the caller gets the section in the list, not a copy, and changes
    // made through it reach the project.
    EXPECT_EQ(CurrentBladeSection(Blade()), &Blade().Sections(1));
}

TEST_F(BladeSectionEditsTest, InsertingANodeCopiesTheCurrentOneAndUndoBringsTheListBack)
{
    UseFourSections();
    const TY_Rudder before = Project;
    const TY_BladeSection& section = Blade().Sections(2);

    // No value means that there is no typed row to store first. The copy goes in behind current
    // node 3 and becomes current as node 4, while the former node 4 moves to 5.
    ASSERT_TRUE(AddBladeSectionNode(std::nullopt));
    ASSERT_EQ(section.Nodes.UBound(), 5);
    EXPECT_EQ(section.CurNode, 4);
    EXPECT_EQ(section.Nodes(4), section.Nodes(3));
    // The number of segments grows with the nodes, from three to four, and stays one below them.
    EXPECT_EQ(section.Thick.UBound(), 4);
    EXPECT_EQ(UndoLabel, "Node section data changes");
    UndoDataChange();
    EXPECT_TRUE(Project == before);

    // A web, and the first node of a section without nodes.
    ASSERT_TRUE(AddBladeSectionWeb(std::nullopt));
    // The undo has put the project back, so the webs are read through Blade() again: two become
    // three, and the copy of web 2 is current.
    EXPECT_EQ(Blade().Sections(2).WebPos.UBound(), 3);
    EXPECT_EQ(Blade().Sections(2).CurWeb, 3);
    EXPECT_EQ(UndoLabel, "Web section data changes");
    MakeBladeSectionCurrent(3);
    ASSERT_TRUE(AddBladeSectionNode(std::nullopt));
    // With no node to copy, the insertion has to dimension the list itself, and the new node
    // becomes current.
    EXPECT_EQ(Blade().Sections(3).Nodes.UBound(), 1);
    EXPECT_EQ(Blade().Sections(3).CurNode, 1);
}

TEST_F(BladeSectionEditsTest, TheRowShownIsStoredInTheSameStepAsTheInsertionOrDeletion)
{
    UseFourSections();
    const TY_Rudder before = Project;

    // Node 3 typed as (2.5, 0.1) and not committed, then deleted: Undo
    // brings back node 3 as it was before the typing.
    ASSERT_TRUE(DeleteBladeSectionNode(SectionNodeValues{2.5f, 0.1f, 12, kTrue}));
    const TY_BladeSection& section = Blade().Sections(2);
    ASSERT_EQ(section.Nodes.UBound(), 3);
    // The number stays at 3 and now names the former node 4. This differs from the section list,
    // where the one before the deleted section becomes current.
    EXPECT_EQ(section.CurNode, 3);
    UndoDataChange();
    EXPECT_TRUE(Project == before);

    ASSERT_TRUE(AddBladeSectionWeb(SectionWebValues{1.5f, 16, 0.1f}));
    // The typed row goes into web 2 before web 2 is copied, so both webs hold 1.5 instead of the
    // former 1.95. A single undo then takes back the typing and the insertion together.
    EXPECT_EQ(Blade().Sections(2).WebPos(2), 1.5f);
    EXPECT_EQ(Blade().Sections(2).WebPos(3), 1.5f);
    EXPECT_EQ(Blade().Sections(2).WebHole(3), 0.1f);
    UndoDataChange();
    EXPECT_TRUE(Project == before);
}

TEST_F(BladeSectionEditsTest, AnInsertionOrDeletionThatCannotBeMadeRecordsNothing)
{
    UseFourSections();
    const TY_Rudder before = Project;
    // A typing slip in the row shown refuses the whole step.
    EXPECT_FALSE(AddBladeSectionNode(SectionNodeValues{1000.5f, 0, 0, kFalse}));
    EXPECT_EQ(ui.errorList, QStringList{"Some mistyping has been made for node 3 of blade section S 2"});
    EXPECT_FALSE(DeleteBladeSectionWeb(SectionWebValues{1, -2, 0}));
    ExpectUnchanged(before);

    // Delete without a current node; a section without webs.
    Blade().Sections(2).CurNode = 0;
    // No current node means nothing to delete. It is not read as the first node, unlike a current
    // section of 0.
    EXPECT_FALSE(DeleteBladeSectionNode(std::nullopt));
    MakeBladeSectionCurrent(3);
    EXPECT_FALSE(DeleteBladeSectionWeb(std::nullopt));
    // The current items belong to the project and were changed by the test itself. They are put
    // back so that the comparison shows only what the refused edits did.
    Blade().Sections(2).CurNode = 3;
    Blade().CurSection = 2;
    ExpectUnchanged(before);
}

}  // namespace
