// A project file holding values outside the ranges of their forms, in the
// real window: it opens with one warning naming them, the forms show them
// without changing the project, Compute refuses while one remains, and each
// form takes a valid replacement, after which the project computes and
// saves.
#include "MainWindowFixture.h"

#include "../PrerunDialog.h"

#include "core/RudderFile.h"
#include "forms/MaterialTable.h"
#include "forms/UC_Material.h"
#include "kernel/BoundedValues.h"
#include "kernel/ProjectOpening.h"
#include "kernel/tests/DriverTestSupport.h"

#include <QComboBox>

#include <functional>

namespace {

class OutOfRangeFormsTest : public MainWindowFixture {
protected:
    // The container spade rudder with a ship of 500.1 m, a bearing material
    // 5 of four and a C1 of 1000.1 m.
    QString EditedProject()
    {
        TY_Rudder project;
        EXPECT_GT(OpenRudderFile(QStringLiteral(ZODOZE_TEST_DATA_DIR "/spade_container_200m.rud"), project), 0.0f);
        project.ShipData.Length = 500.1f;
        project.RudderData.BearMat = 5;
        project.RudderData.DC.C1 = 1000.1f;
        QString path = QDir(WorkFolder()).filePath(QStringLiteral("edited.rud"));
        EXPECT_TRUE(CreateRudderFile(path));
        EXPECT_TRUE(SaveRudderFile(path, project, kFalse));
        return path;
    }

    // A copy of the fixture project with the edit made, saved as the data
    // file `name` of the work folder.
    void SaveEditedCopy(const QString& fixture, const std::function<void(TY_Rudder&)>& edit, const QString& name)
    {
        TY_Rudder project;
        EXPECT_GT(OpenRudderFile(QStringLiteral(ZODOZE_TEST_DATA_DIR "/") + fixture, project), 0.0f);
        edit(project);
        QString path = QDir(WorkFolder()).filePath(name);
        EXPECT_TRUE(CreateRudderFile(path));
        EXPECT_TRUE(SaveRudderFile(path, project, kFalse));
    }

    // Runs every assessment from the computation dialog.
    void Compute()
    {
        WhenShown<QDialog>(Watches(), "FM_Prerun", [](QDialog* dialog) {
            auto* prerun = static_cast<FM_Prerun*>(dialog);
            prerun->CheckAll(true);
            prerun->Compute();
        });
        Action("SS_RUN_0")->trigger();
    }

    QStringList ErrorLines() const
    {
        auto* errors = window->findChild<QComboBox*>("CB_Error");
        QStringList lines;
        for (int i = 0; i < errors->count(); ++i)
            lines << errors->itemText(i);
        return lines;
    }

    Valuna* Box(const QString& name) const { return Control<Valuna>(name); }
};

}  // namespace

TEST_F(OutOfRangeFormsTest, TheFormsShowTheValuesAndTakeTheirReplacements)
{
    const QString path = EditedProject();
    ASSERT_FALSE(Start('"' + path + '"'));
    window->showNormal();
    window->resize(1280, 800);
    Activate();
    ASSERT_EQ(boxes.size(), 1u);
    const QStringList warning = boxes[0].text.split(QChar(13)).filter(QStringLiteral("line "));
    ASSERT_EQ(warning.size(), 3) << qPrintable(boxes[0].text);
    EXPECT_TRUE(warning[0].endsWith("Length = 500.1, outside its range: above 0 and at most 500 m"))
        << qPrintable(warning[0]);
    EXPECT_TRUE(warning[1].endsWith("Material of bearing = 5, not in its list: 1 to 4")) << qPrintable(warning[1]);
    EXPECT_TRUE(warning[2].endsWith("C1 of the direct calculation = 1 000.1, outside its range: from 0 to 1 000 m"))
        << qPrintable(warning[2]);
    EXPECT_FALSE(window->windowTitle().contains(" *"));

    // Shown as held, nothing changed.
    ChooseObject(1);
    EXPECT_EQ(Box("TX_m_0")->Text(), "500.100");
    ChooseObject(7);
    EXPECT_EQ(Box("TX_C1")->Text(), "1000.100");
    ChooseObject(2);
    auto* bearingMaterial = Control<QComboBox>("CB_BMat");
    EXPECT_EQ(bearingMaterial->currentText(), "5 (not in the list)");
    EXPECT_EQ(Project.ShipData.Length, 500.1f);
    EXPECT_EQ(Project.RudderData.BearMat, 5);
    EXPECT_FALSE(window->windowTitle().contains(" *"));

    // Compute names each value and runs nothing.
    boxes.clear();
    Compute();
    EXPECT_EQ(BoxTexts(), QStringList{"Computation failed!"});
    EXPECT_EQ(ErrorLines(),
              (QStringList{"Error:  Length = 500.1, outside its range: above 0 and at most 500 m: correct it to "
                           "compute!",
                           "Error:  Material of bearing = 5, not in its list: 1 to 4: correct it to compute!",
                           "Error:  C1 of the direct calculation = 1 000.1, outside its range: from 0 to 1 000 m: "
                           "correct it to compute!"}));
    EXPECT_FALSE(Action("ME_PrintResult")->isEnabled());

    // Each form takes a valid value; the project then computes.
    boxes.clear();
    bearingMaterial->setFocus();
    QTest::keyClick(bearingMaterial, Qt::Key_Home);
    EXPECT_EQ(Project.RudderData.BearMat, 1);
    ChooseObject(1);
    TypeInto(Box("TX_m_0"), "200");
    EXPECT_EQ(Project.ShipData.Length, 200.0f);
    ChooseObject(7);
    TypeInto(Box("TX_C1"), "4.55");
    EXPECT_EQ(Project.RudderData.DC.C1, 4.55f);
    EXPECT_TRUE(boxes.empty()) << qPrintable(BoxTexts().join('\n'));
    Compute();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("Computation ")) << qPrintable(boxes[0].text);
    EXPECT_NE(boxes[0].text, "Computation failed!") << qPrintable(ErrorLines().join('\n'));

    // Saved and opened again, the values are the ones typed, without a warning.
    Action("ME_Save")->trigger();
    TY_Rudder saved;
    boxes.clear();
    ASSERT_GT(OpenRudderFile(path, saved), 0.0f);
    EXPECT_TRUE(boxes.empty()) << qPrintable(BoxTexts().join('\n'));
    EXPECT_EQ(saved.ShipData.Length, 200.0f);
    EXPECT_EQ(saved.RudderData.DC.C1, 4.55f);
    EXPECT_EQ(saved.RudderData.BearMat, 1);
}

// A correction changes the value corrected and nothing else. The coaster's
// file holds a rule set no list offers, with a charter yacht that was a
// yacht under the steel-ships rules, and a J10 of 0 that was once taken
// from a blade section: J10 typed into its box and the yacht rules chosen
// from the list, the file saved and read back holds those two values
// changed, the section number and what the ship keeps across rule sets as
// the file gave them (the yacht it was stayed 17, not 24).
TEST_F(OutOfRangeFormsTest, ACorrectionSavesTheValueCorrectedAndNothingElse)
{
    SaveEditedCopy(
        "coaster_3bearing_ice.rud",
        [](TY_Rudder& p) {
            TY_ShipData& ship = p.ShipData;
            ship.RuleSet = 7;
            ship.ServiceNotation = codes::kCharterYacht;
            ship.ServiceNotationSaved = codes::kYacht;
            ship.NavigationSaved = 4;
            TY_BeamBlade& j10 = p.RudderData.DC.BBlad(1);
            j10.isLink = kFalse;
            j10.Inertia = 0;
        },
        QStringLiteral("corrections.rud"));
    const QString path = QDir(WorkFolder()).filePath(QStringLiteral("corrections.rud"));
    TY_Rudder expected;
    ASSERT_GT(OpenRudderFile(path, expected), 0.0f);
    ASSERT_NE(expected.RudderData.DC.BBlad(1).idSec, 0);
    expected.ShipData.RuleSet = codes::kYachts;
    expected.RudderData.DC.BBlad(1).Inertia = 2833468;

    boxes.clear();
    ASSERT_FALSE(Start('"' + path + '"'));
    window->showNormal();
    window->resize(1280, 800);
    Activate();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("Rule Set = 7, not in its list")) << qPrintable(boxes[0].text);
    EXPECT_TRUE(boxes[0].text.contains("J10 of the direct calculation = 0, outside its range"))
        << qPrintable(boxes[0].text);

    boxes.clear();
    ChooseObject(7);
    TypeInto(Box("TX_J10"), "2833468");
    ChooseObject(1);
    auto* ruleSets = Control<QComboBox>("CB_RuleSet");
    EXPECT_EQ(ruleSets->currentText(), "7 (not in the list)");
    ruleSets->setFocus();
    QTest::keyClick(ruleSets, Qt::Key_Up);
    EXPECT_TRUE(boxes.empty()) << qPrintable(BoxTexts().join('\n'));
    EXPECT_TRUE(ErrorLines().filter("The new rule set changed").isEmpty()) << qPrintable(ErrorLines().join('\n'));

    const QByteArray saved = SaveAndOpenAgain();
    const QByteArray written = SavedText(expected);
    EXPECT_EQ(SavedTextDifference(saved.right(written.size()), written), QString());
    EXPECT_EQ(Project.ShipData.RuleSet, codes::kYachts);
    EXPECT_EQ(Project.ShipData.ServiceNotationSaved, codes::kYacht);
    EXPECT_EQ(Project.RudderData.DC.BBlad(1).idSec, expected.RudderData.DC.BBlad(1).idSec);
    EXPECT_FALSE(IsNamedOutOfRange(Project, &Project.RudderData.DC.BBlad(1).Inertia));
}

// A kept value is shown as it is, so that the value the opening names is the
// one the form shows, and the user sees what to correct: the boxes showed
// C1 = -3.81 and L50 = -0.01 m as 0, a spring of -1.28E+08 N/m as 0 and an
// inertia of 0.5 cm4 as 0, and a steel's Young modulus of 1E+30 as 31 digits
// in a greyed cell that could not be corrected.
TEST_F(OutOfRangeFormsTest, KeptValuesAreShownAsTheyAre)
{
    const struct {
        const char* fixture;
        std::function<void(TY_Rudder&)> edit;
        int object;
        QString box;
        QString shown;
    } cases[] = {
        {"spade_container_200m.rud", [](TY_Rudder& p) { p.RudderData.DC.C1 = -3.81f; }, 7, "TX_C1", "-3.810"},
        {"coaster_3bearing_ice.rud", [](TY_Rudder& p) { p.RudderData.DC.SoleBeam.Length = -0.01f; }, 7, "TX_L50",
         "-0.010"},
        // Given, not linked: a linked value follows its source at open.
        {"semispade_cargo_120m.rud",
         [](TY_Rudder& p) {
             p.RudderData.DC.HornBeam.Value = -1.28e8f;
             p.RudderData.DC.HornBeam.isLink = kFalse;
         },
         7, "TX_Spring", "-128 000 000"},
        {"semispade_cargo_120m.rud",
         [](TY_Rudder& p) {
             p.RudderData.DC.BBlad(1).Inertia = 0.5f;
             p.RudderData.DC.BBlad(1).isLink = kFalse;
         },
         7, "TX_J10", "0.5"},
        {"semispade_cargo_120m.rud", [](TY_Rudder& p) { p.ShipData.Materials.Item(1)->SetYoung(1e30f); }, 1,
         "TX_Young", "1E+30"},
    };
    ASSERT_FALSE(Start(QString()));
    window->showNormal();
    window->resize(1280, 800);
    Activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.toStdString());
        const QString name = c.box + QStringLiteral(".rud");
        SaveEditedCopy(QString::fromLatin1(c.fixture), c.edit, name);
        AnswerFileDialog(name);
        Action("ME_Load")->trigger();
        ASSERT_TRUE(PathSettings.CurrentDB.endsWith(name));
        const TY_Rudder opened = Project;
        ChooseObject(c.object);
        Valuna* box = nullptr;
        if (c.box == "TX_Young") {
            Control<QTabWidget>("TabMain")->setCurrentIndex(1);
            box = Control<MaterialTable>("MaterialTable")->Row(1)->Cell(1);
        } else {
            box = Box(c.box);
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Text(), c.shown);
        EXPECT_TRUE(Project == opened);
        EXPECT_FALSE(window->windowTitle().contains(" *"));
    }

    // The steel's modulus is open to correction, and greyed once corrected.
    Valuna* young = Control<MaterialTable>("MaterialTable")->Row(1)->Cell(1);
    ASSERT_TRUE(young->isEnabled());
    TypeInto(young, "206000");
    EXPECT_EQ(Project.ShipData.Materials.Item(1)->Young(), 206000.0f);
    EXPECT_EQ(young->Text(), "206000.0");
    EXPECT_FALSE(young->isEnabled());
}

// A source the user gives within its range may give no value a run can take
// for the linked value that follows it: the horn of a semi-spade rudder
// without its d gives the linked spring none. Compute refuses, naming the
// spring with its source, until the source is corrected; the project keeps
// the spring it held.
TEST_F(OutOfRangeFormsTest, ASourceGivingNoLinkedValueIsNamedUntilCorrected)
{
    ASSERT_FALSE(Start('"' + CopyFixture(QStringLiteral("semispade_cargo_120m.rud")) + '"'));
    window->showNormal();
    window->resize(1280, 800);
    Activate();
    const Single spring = Project.RudderData.DC.HornBeam.Value;
    ChooseObject(6);
    const QString d = Box("TX_Main_1")->Text();
    boxes.clear();
    TypeInto(Box("TX_Main_1"), "0");
    ASSERT_EQ(Project.RudderData.Horn.d, 0.0f);
    EXPECT_EQ(Project.RudderData.DC.HornBeam.Value, spring);

    Compute();
    EXPECT_EQ(BoxTexts(), QStringList{"Computation failed!"});
    EXPECT_EQ(ErrorLines(), QStringList{"Error:  Spring of the direct calculation cannot be derived from horizontal "
                                        "horn section S 1 while d of the horn is 0: correct it to compute!"});
    EXPECT_FALSE(Action("ME_PrintResult")->isEnabled());

    ChooseObject(6);
    TypeInto(Box("TX_Main_1"), d);
    boxes.clear();
    Compute();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("Computation SUCCESSFULLY")) << qPrintable(ErrorLines().join('\n'));
    EXPECT_EQ(Project.RudderData.DC.HornBeam.Value, spring);
}
