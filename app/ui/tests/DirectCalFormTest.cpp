// The direct-calculation form and its link wizard in the real window: the
// frame of the rudder type, lengths and grouped values, a typed value as one
// undo step, the wizard's section lists, diameters and link, OK and Cancel,
// Enter, values refused outside their ranges, and the beam-model picture
// beside the form.
#include "MainWindowFixture.h"

#include "../FixedPictureWindow.h"
#include "../InputFormArea.h"

#include "forms/InputForm.h"
#include "kernel/StockEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

class DirectCalFormTest : public MainWindowFixture {
protected:
    // Opens the fixture project and chooses the direct-calculation model.
    void OpenModel(const QString& fixture)
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        ChooseObject(7);
        ASSERT_NE(Form(), nullptr);
    }

    // The form of semispade_cargo_120m with the spring and J40 typed, not
    // taken from their sections.
    void OpenWithTypedSpringAndJ40()
    {
        OpenModel("semispade_cargo_120m.rud");
        TY_DCData& dc = Project.RudderData.DC;
        dc.HornBeam.isLink = kFalse;
        dc.BStock(1).isLink = kFalse;
        ChooseObject(1);
        ChooseObject(7);
        Activate();
    }

    InputForm* Form() const { return window->findChild<InputForm*>("FM_DirectCal"); }
    Valuna* Box(const QString& name) const { return Form()->findChild<Valuna*>(name); }
    QLabel* Length(const QString& name) const { return Form()->findChild<QLabel*>(QStringLiteral("LB_") + name); }

    // Presses the value's wizard button and acts on the wizard while it is
    // open; the wizard is cancelled afterwards when act leaves it open.
    void WithWizard(const QString& value, std::function<void(QDialog*)> act)
    {
        WhenShown<QDialog>(Watches(), QStringLiteral("FM_DirectCalc_Particular"), std::move(act));
        auto* button = Form()->findChild<QToolButton*>(QStringLiteral("BT_") + value);
        ASSERT_NE(button, nullptr) << value.toStdString();
        button->click();
    }

    template <class T>
    static T* In(QDialog* wizard, const char* name)
    {
        auto* control = wizard->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    static QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }
    static bool IsGrey(const QColor& c) { return c.red() == c.green() && c.green() == c.blue(); }
    // Red, darkened as far as its background needs to be read.
    static bool IsRed(const QColor& c) { return c.red() > 2 * std::max(c.green(), c.blue()); }
};

}  // namespace

TEST_F(DirectCalFormTest, SolepieceModelShowsItsLengthsAndGroupedValues)
{
    OpenModel("coaster_3bearing_ice.rud");
    EXPECT_TRUE(Form()->findChild<QWidget*>("FR_Sole")->isVisible());
    EXPECT_EQ(Box("TX_L50")->Text(), "2.400");
    EXPECT_EQ(Box("TX_J50")->Text(), "95 000");
    EXPECT_EQ(Box("TX_L20")->Text(), "0.450");
    EXPECT_EQ(Box("TX_J20")->Text(), "7 854");
    EXPECT_EQ(AccessibleText(Box("TX_J50"), QAccessible::Name), "J50");
    // J40 follows the stock diameter: shown, not typable.
    EXPECT_EQ(Box("TX_J40")->Text(), "39 761");
    EXPECT_FALSE(Box("TX_J40")->isEnabled());
    EXPECT_TRUE(Box("TX_J50")->isEnabled());
    // Derived lengths: grey, or red when negative.
    QLabel* l40 = Length("L40");
    EXPECT_TRUE(l40->text().endsWith(" m"));
    EXPECT_TRUE(IsGrey(TextColour(l40))) << TextColour(l40).name().toStdString();
    ASSERT_TRUE(StoreStockNumber(StockNumber::Level, 1, 1));
    Form()->RefreshControls();
    EXPECT_TRUE(l40->text().startsWith("-"));
    EXPECT_TRUE(IsRed(TextColour(l40))) << TextColour(l40).name().toStdString();
}

// A linked value shows what the project holds, which a save writes:
// showing it changes nothing, and the next run brings it up to date.
TEST_F(DirectCalFormTest, ALinkedValueShowsTheStoredOne)
{
    ASSERT_FALSE(Start('"' + CopyFixture("coaster_3bearing_ice.rud") + '"'));
    TY_BeamBlade& beam = Project.RudderData.DC.BBlad(1);
    ASSERT_NE(beam.isLink, kFalse);
    beam.Inertia = 2833468;
    const TY_Rudder before = Project;
    ChooseObject(7);
    ASSERT_NE(Form(), nullptr);
    Form()->RefreshControls();
    EXPECT_TRUE(Project == before);
    EXPECT_EQ(Box("TX_J10")->Text(), "2 833 468");
    EXPECT_FALSE(Box("TX_J10")->isEnabled());
    EXPECT_FALSE(window->windowTitle().contains(" *"));
}

// What the form shows is what a save writes. A file whose J10 no longer
// follows its blade section (42 000 cm4 where the section gives 168 668.9)
// opens with J10 brought up to date, told, one Undo away; after that Undo
// the form shows the file's value as out of date, and a run computes with
// what the section gives, says so with both values and changes nothing: the
// form and a save still show the file's.
TEST_F(DirectCalFormTest, TheFormShowsWhatASaveWrites)
{
    const QString path = CopyFixture("stale-links/inland_cargo_110m.rud");
    ASSERT_FALSE(Start('"' + path + '"'));
    const QString opened = QStringLiteral("Opening the file updated J10 from 42000 cm4 to 168668.9 cm4.");
    ASSERT_FALSE(BoxTexts().filter(opened).isEmpty()) << BoxTexts().join('|').toStdString();
    EXPECT_TRUE(window->windowTitle().contains(" *"));
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Values brought up to date");
    ChooseObject(7);
    ASSERT_NE(Form(), nullptr);
    const auto saved = [&] {
        Action("ME_Save")->trigger();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    };
    QLabel* outOfDate = Form()->findChild<QLabel*>("LB_J10_OutOfDate");
    ASSERT_NE(outOfDate, nullptr);
    EXPECT_EQ(Box("TX_J10")->Text(), "168 669");
    EXPECT_FALSE(Box("TX_J10")->isEnabled());
    EXPECT_FALSE(outOfDate->isVisible());

    // Undo gives back the file's value, which the form calls out of date.
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Box("TX_J10")->Text(), "42 000");
    EXPECT_TRUE(outOfDate->isVisible());
    EXPECT_EQ(AccessibleText(Box("TX_J10"), QAccessible::Description), "out of date");
    EXPECT_TRUE(saved().contains("\r\n 42000 \t 2 \t-1 \r\n"));

    WhenShown<QDialog>(Watches(), "FM_Prerun", [](QDialog* dialog) {
        dialog->findChild<QPushButton*>("BT_Checkall")->click();
        dialog->findChild<QPushButton*>("BT_Compute")->click();
    });
    Action("SS_RUN_0")->trigger();
    EXPECT_TRUE(BoxTexts().last().startsWith("Computation SUCCESSFULLY completed!"));
    EXPECT_FALSE(window->windowTitle().contains(" *")) << "the run changed nothing to save";
    EXPECT_FALSE(Action("ME_EditUndo")->isEnabled()) << "the run took no step";
    QStringList lines;
    auto* errors = window->findChild<QComboBox*>("CB_Error");
    for (int k = 0; k < errors->count(); ++k)
        lines << errors->itemText(k);
    EXPECT_TRUE(lines.contains("The computation used J10 = 168668.9 cm4, not 42000 cm4 as the project keeps it."))
        << lines.join('|').toStdString();
    EXPECT_EQ(Box("TX_J10")->Text(), "42 000");
    EXPECT_TRUE(outOfDate->isVisible());
    EXPECT_TRUE(saved().contains("\r\n 42000 \t 2 \t-1 \r\n"));
}

TEST_F(DirectCalFormTest, ATypedValueIsOneUndoStepAndKeepsItsGroups)
{
    OpenModel("coaster_3bearing_ice.rud");
    Activate();
    TypeInto(Box("TX_J50"), "1000000");
    EXPECT_EQ(Project.RudderData.DC.SoleBeam.Inertia, 1.0e6f);
    EXPECT_EQ(Box("TX_J50")->Text(), "1 000 000");
    EXPECT_TRUE(window->windowTitle().contains(" *"));
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Direct Calculation data changes");

    // Editing a grouped text in place reads it whole: "96 000" is 96000.
    Valuna* j50 = Box("TX_J50");
    j50->SetText("95 000");
    j50->setFocus();
    j50->setCursorPosition(2);
    QTest::keyClick(j50, Qt::Key_Backspace);
    QTest::keyClicks(j50, "6");
    QTest::keyClick(j50, Qt::Key_Return);
    EXPECT_EQ(Project.RudderData.DC.SoleBeam.Inertia, 96000);

    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Project.RudderData.DC.SoleBeam.Inertia, 1.0e6f);
    EXPECT_EQ(Box("TX_J50")->Text(), "1 000 000");
}

// A point typed into a box of whole numbers was dropped: 0.1234567 gave a
// spring of 1 234 567 N/m, and 125663.7 an inertia of 1 256 637 cm4. The
// number is now rounded to the whole number the box shows, refused when
// that lies outside its range, and the saved file holds it so.
TEST_F(DirectCalFormTest, ATypedFractionIsRoundedToTheWholeNumberShown)
{
    OpenWithTypedSpringAndJ40();
    TY_DCData& dc = Project.RudderData.DC;
    const Single spring = dc.HornBeam.Value;
    TypeInto(Box("TX_Spring"), "0.1234567");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Spring of the direct calculation must be a number from 1 to 10 000 000 000 000 N/m. "
                             "The field keeps whole numbers: 0.1234567 was rounded to 0.");
    EXPECT_EQ(dc.HornBeam.Value, spring);
    TypeInto(Box("TX_J40"), "-5");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "J40 of the direct calculation must be a number from 1 to 1 000 000 000 000 cm4.");

    TypeInto(Box("TX_J40"), "125663.7");
    EXPECT_EQ(Box("TX_J40")->Text(), "125 664");
    EXPECT_EQ(dc.BStock(1).Inertia, 125664);
    TypeInto(Box("TX_Spring"), "123456789.6");
    EXPECT_EQ(boxes.size(), 2u);

    SaveAndOpenAgain();
    EXPECT_EQ(Project.RudderData.DC.BStock(1).Inertia, 125664);
    // To the seven digits the data file keeps.
    EXPECT_NEAR(Project.RudderData.DC.HornBeam.Value, 123456789.6, 100);
}

// A box of whole numbers shows at once what a save writes and an open reads
// back: a spring typed as 123456789 showed 123 456 792, was saved as
// 1.234568E+08 and opened again as 123 456 800. And a range holds for the
// number typed: one past 1E+12 or 1E+13 was taken, its single being the
// bound itself.
TEST_F(DirectCalFormTest, AWholeNumberBoxShowsWhatTheFileKeepsAndTestsTheNumberTyped)
{
    OpenWithTypedSpringAndJ40();
    TypeInto(Box("TX_Spring"), "123456789");
    EXPECT_EQ(Box("TX_Spring")->Text(), "123 456 800");

    const struct {
        const char* box;
        const char* typed;
    } beyond[] = {{"TX_J40", "1000000000001"}, {"TX_Spring", "10000000000001"}};
    for (const auto& c : beyond) {
        SCOPED_TRACE(c.typed);
        const TY_Rudder before = Project;
        const QString shown = Box(c.box)->Text();
        boxes.clear();
        TypeInto(Box(c.box), QString::fromLatin1(c.typed));
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(Project == before);
        EXPECT_EQ(Box(c.box)->Text(), shown);
    }
    boxes.clear();
    TypeInto(Box("TX_J40"), "1000000000000");
    EXPECT_TRUE(boxes.empty()) << BoxTexts().join('\n').toStdString();
    EXPECT_EQ(Box("TX_J40")->Text(), "1 000 000 000 000");

    const QByteArray saved = SaveAndOpenAgain();
    EXPECT_TRUE(saved.contains("\r\n 1.234568E+08 \t")) << saved.toStdString();
    ChooseObject(7);
    EXPECT_EQ(Box("TX_Spring")->Text(), "123 456 800");
    EXPECT_EQ(Box("TX_J40")->Text(), "1 000 000 000 000");
    EXPECT_EQ(Project.RudderData.DC.HornBeam.Value, 123456800.0f);
}

TEST_F(DirectCalFormTest, FramesFollowTheRudderType)
{
    OpenModel("spade_container_200m.rud");
    EXPECT_TRUE(Form()->findChild<QWidget*>("FR_Spade")->isVisible());
    EXPECT_EQ(Box("TX_C1")->Text(), "4.550");
    EXPECT_EQ(Box("TX_C2")->Text(), "5.400");
    EXPECT_TRUE(Form()->findChildren<QToolButton*>().isEmpty());
    EXPECT_EQ(Box("TX_J10"), nullptr);
    EXPECT_TRUE(Length("L30")->isVisible());

    // A new project: rudder type 1, computed by approximate formulae.
    Action("ME_New")->trigger();
    ChooseObject(7);
    QWidget* formulae = Form()->findChild<QWidget*>("FR_Type1");
    ASSERT_NE(formulae, nullptr);
    EXPECT_TRUE(formulae->isVisible());
    QStringList texts;
    for (QLabel* label : formulae->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(
        "The rudder structure is to be calculated according to the approximate formulae given here below:"));
    EXPECT_TRUE(texts.contains("Fa<sub>4</sub> = 0"));
    EXPECT_TRUE(Form()->findChildren<Valuna*>().isEmpty());
}

TEST_F(DirectCalFormTest, ThePictureOfTheBeamModelStandsBeside)
{
    OpenModel("semispade_bulk_180m.rud");
    auto* picture = dynamic_cast<FM_Graph_FixedPicture*>(window->FormArea()->Graph(kGraphFixedPicture));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_FALSE(picture->Picture()->isHidden());
    const std::optional<FixedPicture> shown = Form()->ShownPicture();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->picture.kind, pictures::PictureKind::BeamModel);
    EXPECT_EQ(shown->picture.index, 7);
}

TEST_F(DirectCalFormTest, WizardTakesAStockBeamFromADiameter)
{
    OpenModel("coaster_3bearing_ice.rud");
    const TY_DCData before = Project.RudderData.DC;
    // Cancel after changes stores nothing.
    WithWizard("J40", [](QDialog* wizard) {
        auto* diameter = In<Valuna>(wizard, "TX_d");
        EXPECT_EQ(AccessibleText(diameter, QAccessible::Name), "Diameter :");
        EXPECT_EQ(diameter->Text(), "0.300");
        EXPECT_FALSE(diameter->isEnabled());
        EXPECT_TRUE(In<QCheckBox>(wizard, "OP_Link")->isChecked());
        EXPECT_EQ(In<Valuna>(wizard, "TX_Inertie")->Text(), "39 761");
        EXPECT_FALSE(In<QComboBox>(wizard, "CB_Sec")->isVisible());
        In<QCheckBox>(wizard, "OP_Link")->click();
        In<QPushButton>(wizard, "BT_CANCEL")->click();
    });
    EXPECT_TRUE(Project.RudderData.DC == before);
    EXPECT_FALSE(window->windowTitle().contains(" *"));

    WithWizard("J40", [](QDialog* wizard) {
        In<QCheckBox>(wizard, "OP_Link")->click();
        auto* diameter = In<Valuna>(wizard, "TX_d");
        EXPECT_TRUE(diameter->isEnabled());
        EXPECT_EQ(diameter->Text(), "0.300");
        TypeInto(diameter, "0.35");
        EXPECT_EQ(In<Valuna>(wizard, "TX_Inertie")->Text(), "73 662");
        In<QPushButton>(wizard, "BT_OK")->click();
    });
    // The inertia keeps following its diameter: π 35⁴ / 64 cm⁴.
    const TY_BeamStock& j40 = Project.RudderData.DC.BStock(1);
    EXPECT_EQ(j40.Diam, 0.35f);
    EXPECT_NEAR(j40.Inertia, 73662, 0.5f);
    EXPECT_EQ(j40.isLink, kFalse);
    EXPECT_EQ(j40.InertiaFromDiam, kTrue);
    EXPECT_EQ(Box("TX_J40")->Text(), "73 662");
    EXPECT_TRUE(Box("TX_J40")->isEnabled());
    EXPECT_TRUE(window->windowTitle().contains(" *"));
    EXPECT_EQ(Action("ME_EditUndo")->text(), "Undo Direct Calculation data changes");
}

TEST_F(DirectCalFormTest, WizardListsTheSectionsOfItsSource)
{
    OpenModel("semispade_bulk_180m.rud");
    Project.RudderData.DC.HornBeam.Value = 4.2e8f;
    WithWizard("J10", [](QDialog* wizard) {
        EXPECT_EQ(wizard->windowTitle(), "Direct calculation wizard");
        auto* sections = In<QComboBox>(wizard, "CB_Sec");
        EXPECT_EQ(sections->itemText(0), "Select a section");
        EXPECT_EQ(sections->currentText(), "S 4 - Section z = 1.60 m ( Z = 1.600m )");
        EXPECT_FALSE(In<Valuna>(wizard, "TX_d")->isVisible());
    });
    WithWizard("Spring", [](QDialog* wizard) {
        EXPECT_EQ(AccessibleText(In<Valuna>(wizard, "TX_Inertie"), QAccessible::Name), "Spring");
        QStringList labels;
        for (QLabel* label : wizard->findChildren<QLabel*>())
            if (label->isVisible())
                labels << label->text();
        EXPECT_TRUE(labels.contains("N/m"));
        EXPECT_EQ(In<QComboBox>(wizard, "CB_Sec")->currentText(),
                  "S 2 - Horn section 2.40 m above the pintle ( z = 2.400m )");
        In<QPushButton>(wizard, "BT_OK")->click();
    });
    // A spring of 420 000 000 (as a file may hold) is not the one its section
    // gives: OK stores the value the wizard showed, as one undo step.
    EXPECT_EQ(Project.RudderData.DC.HornBeam.Value, 42098144.0f);
    EXPECT_EQ(UndoLabel, "Direct Calculation data changes");
    // OK again without a change stores nothing: one Undo takes back the one
    // step recorded.
    WithWizard("Spring", [](QDialog* wizard) { In<QPushButton>(wizard, "BT_OK")->click(); });
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Project.RudderData.DC.HornBeam.Value, 420000000.0f);
    EXPECT_FALSE(Action("ME_EditUndo")->isEnabled()) << "no second step";

    // Another section chosen is stored as one undo step.
    WithWizard("Spring", [](QDialog* wizard) {
        auto* sections = In<QComboBox>(wizard, "CB_Sec");
        sections->setCurrentIndex(1);
        emit sections->activated(1);
        In<QPushButton>(wizard, "BT_OK")->click();
    });
    EXPECT_EQ(Project.RudderData.DC.HornBeam.idSec, 1);
    EXPECT_EQ(UndoLabel, "Direct Calculation data changes");
}

TEST_F(DirectCalFormTest, WizardSaysASolepieceSectionGivesNothing)
{
    OpenModel("coaster_3bearing_ice.rud");
    const TY_DCData before = Project.RudderData.DC;
    WithWizard("J50", [](QDialog* wizard) {
        EXPECT_TRUE(In<QLabel>(wizard, "LB_Note")->isVisible());
        EXPECT_FALSE(In<Valuna>(wizard, "TX_Inertie")->isVisible());
        EXPECT_FALSE(In<QCheckBox>(wizard, "OP_Link")->isVisible());
        EXPECT_EQ(In<QComboBox>(wizard, "CB_Sec")->currentText(), "No section available");
        In<QPushButton>(wizard, "BT_OK")->click();
    });
    EXPECT_TRUE(Project.RudderData.DC == before);
    EXPECT_TRUE(UndoLabel.isEmpty());
}

// OK stores what the wizard shows, also when the choice is the one
// recorded: a value typed over one taken from a diameter can be taken from
// that diameter again.
TEST_F(DirectCalFormTest, WizardOkStoresTheValueItShowsForTheRecordedChoice)
{
    OpenModel("semispade_cargo_120m.rud");
    WithWizard("J40", [](QDialog* wizard) {
        In<QCheckBox>(wizard, "OP_Link")->click();
        In<QPushButton>(wizard, "BT_OK")->click();
    });
    ASSERT_EQ(Project.RudderData.DC.BStock(1).isLink, kFalse);
    Activate();
    TypeInto(Box("TX_J40"), "5000");
    ASSERT_EQ(Project.RudderData.DC.BStock(1).Inertia, 5000);

    WithWizard("J40", [](QDialog* wizard) {
        EXPECT_EQ(In<Valuna>(wizard, "TX_d")->Text(), "0.400");
        EXPECT_EQ(In<Valuna>(wizard, "TX_Inertie")->Text(), "125 664");
        In<QPushButton>(wizard, "BT_OK")->click();
    });
    // π 40⁴ / 64 cm⁴, kept following the diameter.
    EXPECT_NEAR(Project.RudderData.DC.BStock(1).Inertia, 125664, 0.5f);
    EXPECT_EQ(Project.RudderData.DC.BStock(1).InertiaFromDiam, kTrue);
    EXPECT_EQ(Box("TX_J40")->Text(), "125 664");
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(Project.RudderData.DC.BStock(1).Inertia, 5000);
}

// Enter presses no button of the wizard: the arrow keys in the section
// list pass over sections, and Enter there must not take one.
TEST_F(DirectCalFormTest, EnterInTheWizardsSectionListPressesNoButton)
{
    OpenModel("semispade_bulk_180m.rud");
    const TY_DCData before = Project.RudderData.DC;
    bool stillOpen = false;
    WithWizard("J10", [&stillOpen](QDialog* wizard) {
        auto* sections = In<QComboBox>(wizard, "CB_Sec");
        wizard->activateWindow();
        sections->setFocus();
        QTest::keyClick(sections, Qt::Key_Up);
        EXPECT_EQ(sections->currentIndex(), 3);
        QTest::keyClick(sections, Qt::Key_Return);
        QTest::keyClick(sections, Qt::Key_Enter);
        stillOpen = wizard->isVisible();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(Project.RudderData.DC == before);
    EXPECT_EQ(Project.RudderData.DC.BBlad(1).idSec, 4);
    EXPECT_TRUE(UndoLabel.isEmpty());
}

// A value no rudder can have is refused with its name and range, never
// brought within it: 1E40 reaches the store as the box's greatest number.
TEST_F(DirectCalFormTest, ATypedValueOutOfItsRangeIsRefusedNotClamped)
{
    OpenModel("coaster_3bearing_ice.rud");
    Activate();
    TypeInto(Box("TX_J50"), "1E40");
    EXPECT_EQ(Project.RudderData.DC.SoleBeam.Inertia, 95000);
    EXPECT_EQ(Box("TX_J50")->Text(), "95 000");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "J50 of the direct calculation must be a number from 1 to 1 000 000 000 000 cm4.");
    EXPECT_TRUE(UndoLabel.isEmpty());
}

// The wizard's diameter likewise: refused when no rudder has it, or when
// the inertia it gives is one no rudder has; the box shows the diameter it
// had, and OK stores nothing from the refused one.
TEST_F(DirectCalFormTest, WizardRefusesADiameterOutOfItsRangeNotClamped)
{
    OpenModel("coaster_3bearing_ice.rud");
    const TY_DCData before = Project.RudderData.DC;
    WithWizard("J20", [this](QDialog* wizard) {
        auto* diameter = In<Valuna>(wizard, "TX_d");
        EXPECT_EQ(diameter->Text(), "0.200");
        TypeInto(diameter, "1E30");
        EXPECT_EQ(diameter->Text(), "0.200");
        EXPECT_EQ(In<Valuna>(wizard, "TX_Inertie")->Text(), "7 854");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Diameter for J20 of the direct calculation must be a number above 0 and at most 1 000 m.");
        TypeInto(diameter, "100");
        EXPECT_EQ(diameter->Text(), "0.200");
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].text, "J20 of the direct calculation must be a number from 1 to 1 000 000 000 000 cm4. The chosen source gives 490 873 900 000 000.");
        In<QPushButton>(wizard, "BT_OK")->click();
    });
    EXPECT_TRUE(Project.RudderData.DC == before);
}
