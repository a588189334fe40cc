// The shapes of the sections (their arc coefficients and web face
// ordinates) are the project's: every edit of a blade or horn section, its
// Undo and every opening leave them as a fresh derivation gives them, so that
// the section drawings and picking only read them.
#include "EditTest.h"

#include "core/DisplayState.h"
#include "kernel/BladeSectionEdits.h"
#include "kernel/HornEdits.h"
#include "kernel/HornSectionList.h"
#include "kernel/ProjectOpening.h"
#include "kernel/SectionShapes.h"

#include <QDir>

#include <functional>
#include <map>

namespace {

// Derives the shapes again on a copy, so the check itself never repairs or alters the project's
// own sections. The whole section arrays are compared, not only the current section, so a stale
// shape in a section the edit did not touch fails too. The text in where names the fixture and the
// stage in the failure message.
void ExpectSectionShapesDerived(const std::string& where)
{
    const TY_RudderData& stored = Project.RudderData;
    TY_RudderData fresh = stored;
    DeriveSectionShapes(fresh);
    EXPECT_TRUE(fresh.Blade.Sections == stored.Blade.Sections) << where << ": blade sections";
    EXPECT_TRUE(fresh.Horn.HornSectH == stored.Horn.HornSectH) << where << ": horn sections";
}

// The first horizontal horn section made current; false without one.
bool MakeHorizontalHornSectionCurrent()
{
    const TY_HornData& horn = Project.RudderData.Horn;
    for (Integer position = 1; position <= horn.SectionIndex.UBound(); ++position) {
        if (horn.SectionIndex(position).IsHorizontal != kFalse) {
            MakeHornSectionCurrent(position);
            return true;
        }
    }
    return false;
}

// The pointer leads into the project's own data and may be null, so callers test it first and ask
// for it again after an edit instead of keeping it.
const TY_BladeSection* ShapedBladeSection()
{
    return CurrentBladeSection(std::as_const(Project.RudderData.Blade));
}

// Reads all values of node 2, shifts only X by 0.01 and stores them back, so nothing else about
// the node differs. False means the section has no second node to move, or that the store was
// refused.
bool MoveBladeSectionNode()
{
    const TY_BladeSection* section = ShapedBladeSection();
    if (!section || section->Nodes.UBound() < 2)
        return false;
    SectionNodeValues values = SectionNodeValuesOf(*section, 2);
    values.X += 0.01f;
    return StoreSectionNodeValues(2, values);
}

// Callers pass one of the two changes as 0, so that moving a web and thickening it are tested
// apart. Web 1 is the one changed, hence the check that the section has webs at all.
bool ChangeBladeSectionWeb(Single dx, Single dThick)
{
    const TY_BladeSection* section = ShapedBladeSection();
    if (!section || !section->WebPos.IsDim())
        return false;
    SectionWebValues values = SectionWebValuesOf(*section, 1);
    values.X += dx;
    values.Thick += dThick;
    return StoreSectionWebValues(1, values);
}

// Leads to the state where the web array has no dimension, which one deletion reaches only in a
// section with a single web.
bool DeleteEveryBladeSectionWeb()
{
    const TY_BladeSection* section = ShapedBladeSection();
    if (!section || !section->WebPos.IsDim())
        return false;
    // The section is looked up again on each pass because the deletion before it changed the
    // array. Web 1 exists as long as the array is dimensioned, and a refused deletion leaves the
    // loop at once, so it cannot run forever.
    while (ShapedBladeSection()->WebPos.IsDim()) {
        MakeSectionWebCurrent(1);
        if (!DeleteBladeSectionWeb(std::nullopt))
            return false;
    }
    return true;
}

bool MoveHornSectionNode()
{
    if (HornNodeCount(Project.RudderData.Horn) < 2)
        return false;
    HornNodeValues values = HornNodeValuesOf(Project.RudderData.Horn, 2);
    values.X += 0.01f;
    return StoreHornNodeValues(2, values);
}

// The thickness change goes into Y here, where the blade section's web values have a Thick field.
bool ChangeHornSectionWeb(Single dx, Single dThick)
{
    if (HornWebCount(Project.RudderData.Horn) < 1)
        return false;
    HornWebValues values = HornWebValuesOf(Project.RudderData.Horn, 1);
    values.X += dx;
    values.Y += dThick;
    return StoreHornWebValues(1, values);
}

// The horn flag tells the test which section must be present before the edit. When apply returns
// false the fixture could not take the edit, which skips the case and does not fail it.
struct SectionEdit {
    const char* name;
    bool horn;
    std::function<bool()> apply;
};

// The names are also the keys under which the test counts applied edits, so each must be unique:
// two edits sharing one would share a count, and one that never ran would go unnoticed.
std::vector<SectionEdit> SectionEdits()
{
    return {
        {"a blade section node moved", false, MoveBladeSectionNode},
        {"a blade section web moved", false, [] { return ChangeBladeSectionWeb(0.01f, 0); }},
        {"a blade section web thickened", false, [] { return ChangeBladeSectionWeb(0, 2); }},
        {"a blade section node inserted", false,
         [] {
             MakeSectionNodeCurrent(2);
             return AddBladeSectionNode(std::nullopt);
         }},
        {"a blade section node deleted", false,
         [] {
             MakeSectionNodeCurrent(2);
             return DeleteBladeSectionNode(std::nullopt);
         }},
        {"a blade section web inserted", false,
         [] {
             MakeSectionWebCurrent(1);
             return AddBladeSectionWeb(std::nullopt);
         }},
        {"every web of a blade section deleted", false, DeleteEveryBladeSectionWeb},
        {"a blade section copied", false, CopyBladeSection},
        {"a blade section added", false,
         [] {
             // The call's outcome is not looked at, so this edit counts as applied on every
             // fixture that has blade sections.
             AddBladeSection();
             return true;
         }},
        {"a blade section deleted", false, DeleteBladeSection},
        {"a horn section node moved", true, MoveHornSectionNode},
        {"a horn section web moved", true, [] { return ChangeHornSectionWeb(0.01f, 0); }},
        {"a horn section web thickened", true, [] { return ChangeHornSectionWeb(0, 2); }},
        {"a horn section node inserted", true,
         [] {
             MakeHornNodeCurrent(2);
             return AddHornNode(std::nullopt);
         }},
        {"a horn section node deleted", true,
         [] {
             MakeHornNodeCurrent(2);
             return DeleteHornNode(std::nullopt);
         }},
        {"a horn section web inserted", true,
         [] {
             MakeHornWebCurrent(1);
             return AddHornWeb(std::nullopt);
         }},
        {"a horn section web deleted", true,
         [] {
             MakeHornWebCurrent(1);
             return DeleteHornWeb(std::nullopt);
         }},
        {"a horn section copied", true, CopyHornSection},
    };
}

class SectionShapesDerivedTest : public EditTest {};

TEST_F(SectionShapesDerivedTest, AfterEverySectionEditUndoAndOpening)
{
    // Answers laid in once for the whole run, not per edit, for the boxes that ask a question.
    ui.boxAnswers.assign(64, MsgAnswer::No);
    const QDir data(QStringLiteral(ZODOZE_TEST_DATA_DIR));
    const QStringList files = data.entryList({QStringLiteral("*.rud")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    std::map<std::string, int> applied;
    for (const QString& file : files) {
        const std::string name = file.toStdString();
        for (const SectionEdit& edit : SectionEdits()) {
            // The file is opened again for each edit, so every edit starts from the fixture as
            // stored and not from what the previous edit and its Undo left. With 18 edits, two
            // fixtures make 36 openings.
            ASSERT_GT(OpenRudderFile(data.filePath(file), Project), 0) << name;
            ExpectSectionShapesDerived(name + ", opened");
            const bool current = edit.horn ? MakeHorizontalHornSectionCurrent()
                                           : Project.RudderData.Blade.Sections.IsDim();
            // A fixture without a fitting section, or one whose section cannot take the edit, is
            // passed over. The counts checked at the end keep such skips from hiding an edit that
            // ran nowhere.
            if (!current || !edit.apply())
                continue;
            ++applied[edit.name];
            ExpectSectionShapesDerived(name + ", " + edit.name);
            UndoDataChange();
            ExpectSectionShapesDerived(name + ", " + edit.name + " undone");
        }
    }
    // Every kind of edit was made on some fixture.
    for (const SectionEdit& edit : SectionEdits())
        EXPECT_GT(applied[edit.name], 0) << edit.name;
}

}  // namespace
