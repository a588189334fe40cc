// The pintle form in the real window: frames by rudder type, inputs by rule
// set, an edit as one undo step, refused sizes, the defaults of a new
// project's lists and the pintle picture beside the form.
#include "MainWindowFixture.h"

#include "forms/InputForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>

namespace {

// Control names count the pintles from 0, while Pintle() of the project counts from 1: Box("dU",
// 1) finds FTX_dU_1, which edits Pintle(2). Messages to the user count from 1 as well.
class PintleFormTest : public MainWindowFixture {
protected:
    void OpenPintles(const QString& fixture)
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        ChooseObject(9);
        ASSERT_NE(Form(), nullptr);
    }

    InputForm* Form() const { return window->findChild<InputForm*>("FM_Pintle"); }
    Valuna* Box(const QString& name, int k) const
    {
        return Control<Valuna>(QStringLiteral("FTX_%1_%2").arg(name).arg(k));
    }
    QComboBox* List(const QString& name, int k) const
    {
        return Control<QComboBox>(QStringLiteral("CB_%1_%2").arg(name).arg(k));
    }
    QGroupBox* Frame(const QString& name, int k) const
    {
        return Control<QGroupBox>(QStringLiteral("%1_%2").arg(name).arg(k));
    }
    void ShowPage(int page) { Control<QTabWidget>("SSTabPint")->setCurrentIndex(page); }
};

}  // namespace

TEST_F(PintleFormTest, TwoPintlesOfTheSolepieceRudder)
{
    OpenPintles("coaster_3bearing_ice.rud");
    EXPECT_EQ(Frame("FR_ConeCouplPintle", 0)->title(), "Upper Pintle");
    EXPECT_EQ(Frame("FR_ConeCouplPintle", 1)->title(), "Lower Pintle");
    // isVisibleTo() asks whether the frame would show once the form does, so it does not matter
    // whether the window itself is on the screen.
    EXPECT_FALSE(Frame("FR_ConeCouplPintle", 2)->isVisibleTo(Form()));
    EXPECT_EQ(Box("dU", 0)->Text(), "200.00");
    // ti and tS change places with the rule set: here ti shows and tS is hidden, in
    // OnePintleUnderTheCsrRules it is the other way round.
    EXPECT_TRUE(Box("ti", 0)->isVisibleTo(Form()));
    EXPECT_FALSE(Box("tS", 0)->isVisibleTo(Form()));

    ShowPage(1);
    EXPECT_EQ(Frame("FR_Pintle", 1)->title(), "Lower Pintle");
    EXPECT_EQ(List("BearMat", 0)->currentText(), "4 - Steel, bronze and hot-pressed bronze-graphite materials");
    EXPECT_EQ(List("BearMat", 0)->toolTip(), List("BearMat", 0)->currentText());
    EXPECT_EQ(Box("hm", 0)->Text(), "240.00");
    // The texts are compared with their decimals, two for the first pintle and three for the
    // second, so a change of number format fails here even if the value stays.
    EXPECT_EQ(Box("hm", 1)->Text(), "230.000");
    EXPECT_EQ(AccessibleText(Box("hm", 1), QAccessible::Name), "Bearing Length");
    EXPECT_EQ(AccessibleLabel(List("GudgMat", 1)), "Coupling's massive part (gudgeon) material");
    // Opening the form and turning its pages must not count as an edit; the star in the title
    // would show one.
    EXPECT_FALSE(window->windowTitle().contains(" *"));

    const std::optional<FixedPicture> shown = Form()->ShownPicture();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->picture.kind, pictures::PictureKind::Pintle);
    EXPECT_EQ(shown->picture.index, 1);
}

// A file of a two-pintle rudder that holds one pintle: the form shows the
// two the rudder has, and what is typed into the second is saved and read
// again.
TEST_F(PintleFormTest, APintleTheFileLacksIsSavedOnceTypedInto)
{
    const QString path = CopyFixture("coaster_3bearing_ice.rud");
    QFile file(path);
    // Opened without the text flag, so the line ends stay \r\n, which the searches below depend
    // on.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray content = file.readAll();
    file.close();
    // Finds the line with the pintle count, 2, by the 200 that begins the next line. The second
    // pintle's line begins with 190 and is searched for only after that point.
    const qsizetype count = content.indexOf("\r\n 2 \r\n 200 ");
    const qsizetype second = content.indexOf("\r\n 190 ", count);
    ASSERT_GT(count, 0);
    ASSERT_GT(second, count);
    // The five bytes "\r\n 2 " give way to five others, so the offset in second still holds for
    // the removal that follows.
    content.replace(count, 5, "\r\n 1 ");
    // Takes out one whole line with the break before it: the length runs from second to the next
    // \r\n, looked for from second + 2 to step over the line's own break. The break after it stays
    // and joins the neighbours.
    content.remove(content.indexOf("\r\n 190 ", count), content.indexOf("\r\n", second + 2) - second);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();

    ASSERT_FALSE(Start('"' + path + '"'));
    // The count follows the rudder type: the opening brings it up to date.
    ASSERT_EQ(Project.RudderData.NbPintles, 2);
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Values brought up to date");
    ChooseObject(9);
    // Typing goes through keyboard focus, which Qt gives to a widget only in an active window, so
    // the tests that type call this first.
    Activate();
    TypeInto(Box("dU", 1), "180");
    Action("ME_Save")->trigger();
    // A new project replaces the edited one before the file is loaded, so the 180 checked at the
    // end can only come from the file.
    Action("ME_New")->trigger();
    // The answer is prepared before the action that opens the file dialog.
    AnswerFileDialog(QFileInfo(path).fileName());
    Action("ME_Load")->trigger();
    EXPECT_EQ(Project.RudderData.NbPintles, 2);
    EXPECT_EQ(Project.RudderData.Pintle(2).dU, 180);
}

TEST_F(PintleFormTest, AnEditIsOneUndoStep)
{
    OpenPintles("coaster_3bearing_ice.rud");
    Activate();
    // A copy, not a reference, to show later that an edit of the first pintle did not spill into
    // the third.
    const TY_Pintle third = Project.RudderData.Pintle(3);
    TypeInto(Box("dU", 0), "120");
    const TY_Pintle& upper = Project.RudderData.Pintle(1);
    EXPECT_EQ(upper.dU, 120);
    // Typing dU sets PintleDia too; both belong to the same undo step.
    EXPECT_EQ(upper.PintleDia, 120);
    EXPECT_TRUE(window->windowTitle().contains(" *"));
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Pintle data changes");
    EXPECT_TRUE(Project.RudderData.Pintle(3) == third);

    ShowPage(1);
    List("BearMat", 1)->setCurrentIndex(1);
    // setCurrentIndex() changes the row without sending activated(), which Qt keeps for a choice
    // by the user, so the signal is sent by hand. Row 1 then stores bearing material 2.
    emit List("BearMat", 1)->activated(1);
    EXPECT_EQ(Project.RudderData.Pintle(2).PintleBearMat, 2);
    EXPECT_EQ(List("BearMat", 1)->toolTip(), "2 - White metal, oil lubrificated");

    // One undo takes back the material, 2 to 4, and leaves the 120 typed earlier, so the two edits
    // are two steps.
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Project.RudderData.Pintle(2).PintleBearMat, 4);
    EXPECT_EQ(Project.RudderData.Pintle(1).dU, 120);
}

TEST_F(PintleFormTest, UndoBringsTheValueBack)
{
    OpenPintles("coaster_3bearing_ice.rud");
    Activate();
    TypeInto(Box("dU", 0), "120");
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Project.RudderData.Pintle(1).dU, 200);
    // The box has to be filled again too, not just the data behind it.
    EXPECT_EQ(Box("dU", 0)->Text(), "200.00");
}

TEST_F(PintleFormTest, ASizeNoRudderHasIsRefused)
{
    OpenPintles("coaster_3bearing_ice.rud");
    Activate();
    const TY_Rudder before = Project;
    // 20000 lies above the upper limit of 10 000. The refusal has to leave data and undo label
    // untouched and put the old text back into the box.
    TypeInto(Box("dG", 1), "20000");
    EXPECT_TRUE(Project == before);
    EXPECT_TRUE(UndoLabel.isEmpty());
    EXPECT_EQ(Box("dG", 1)->Text(), "125.00");
    EXPECT_EQ(BoxTexts(), QStringList{"dG of pintle 2 must be a number from 0 to 10 000 mm."});
    // A minus sign, once dropped so that -5 read 5, reaches the check.
    const QString hm = Box("hm", 1)->Text();
    TypeInto(Box("hm", 1), "-5");
    EXPECT_TRUE(Project == before);
    EXPECT_EQ(Box("hm", 1)->Text(), hm);
    // Asserted because boxes[1] is read next. The first message is the one for 20000, the second
    // the one for -5.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Bearing Length of pintle 2 must be a number from 0 to 10 000 mm.");
}

TEST_F(PintleFormTest, OnePintleUnderTheCsrRules)
{
    OpenPintles("semispade_bulk_180m.rud");
    // With a single pintle there is no upper or lower to tell apart, and the title stays empty.
    EXPECT_TRUE(Frame("FR_ConeCouplPintle", 0)->title().isEmpty());
    EXPECT_FALSE(Frame("FR_ConeCouplPintle", 1)->isVisibleTo(Form()));
    EXPECT_TRUE(Box("tS", 0)->isVisibleTo(Form()));
    EXPECT_FALSE(Box("ti", 0)->isVisibleTo(Form()));
    EXPECT_FALSE(Box("lc", 0)->isVisibleTo(Form()));
    EXPECT_EQ(Form()->ShownPicture()->picture.kind, pictures::PictureKind::PintleCsr);
    EXPECT_EQ(Form()->ShownPicture()->picture.index, 5);
}

TEST_F(PintleFormTest, ANewProjectsPintlesShowNoBearingMaterial)
{
    ASSERT_FALSE(Start(""));
    ChooseObject(9);
    for (int k = 0; k < 3; ++k) {
        // isHidden() looks at the frame's own state, so the frame need not be on the page in
        // front.
        EXPECT_FALSE(Frame("FR_Pintle", k)->isHidden()) << k;
        EXPECT_EQ(Project.RudderData.Pintle(k + 1).PintleBearMat, 0) << k;
        EXPECT_EQ(Project.RudderData.Pintle(k + 1).PintleMat, 0) << k;
        EXPECT_EQ(List("PintMat", k)->count(), 0) << k;
        EXPECT_EQ(List("BearMat", k)->currentIndex(), -1) << k;
    }
    // With three pintles index 1 is the middle one; with two, as in the solepiece rudder, the same
    // frame is titled "Lower Pintle".
    EXPECT_EQ(Frame("FR_Pintle", 1)->title(), "Middle Pintle");
    EXPECT_FALSE(window->windowTitle().contains(" *"));
}

// A pintle without a material, gudgeon material or bearing material shows
// lists without a choice, one with a number the table lacks that number as
// not in the list; each keeps what it holds, however often the form is
// shown; a choice is one edit.
TEST_F(PintleFormTest, APartWithoutAMaterialShowsNoChoiceUntilOneIsChosen)
{
    ASSERT_FALSE(Start('"' + CopyFixture("coaster_3bearing_ice.rud") + '"'));
    TY_RudderData& rudder = Project.RudderData;
    rudder.Pintle(1).PintleMat = 0;
    rudder.Pintle(1).GudgeonMat = 0;
    rudder.Pintle(1).PintleBearMat = 0;
    // One past the end of the table, the smallest number that no material has.
    rudder.Pintle(2).PintleMat = Project.ShipData.Materials.Count() + 1;
    // Taken after the gaps are set and before the form opens, so a default written by merely
    // showing the form would count as a difference.
    const TY_Rudder before = Project;
    ChooseObject(9);
    ShowPage(1);
    window->RefreshActiveForm();
    EXPECT_TRUE(Project == before);
    EXPECT_TRUE(UndoLabel.isEmpty());
    EXPECT_FALSE(window->windowTitle().contains(" *"));
    for (const char* list : {"PintMat", "GudgMat", "BearMat"})
        EXPECT_EQ(List(list, 0)->currentIndex(), -1) << list;
    EXPECT_EQ(List("PintMat", 1)->currentText(),
              QStringLiteral("%1 (not in the list)").arg(Project.ShipData.Materials.Count() + 1));
    // Row 1 is chosen next, so the list needs at least two rows.
    EXPECT_GT(List("PintMat", 0)->count(), 1);

    List("PintMat", 0)->setCurrentIndex(1);
    emit List("PintMat", 0)->activated(1);
    // Row 1 is material 2. The other two fields must stay 0: an edit writes its own field and does
    // not fill the neighbouring gaps from their lists.
    EXPECT_EQ(rudder.Pintle(1).PintleMat, 2);
    EXPECT_EQ(rudder.Pintle(1).GudgeonMat, 0);
    EXPECT_EQ(rudder.Pintle(1).PintleBearMat, 0);
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Pintle data changes");
    Action("ME_EditUndo")->trigger();
    EXPECT_TRUE(Project == before);
    EXPECT_EQ(List("PintMat", 0)->currentIndex(), -1);
}
