// A project file holding values outside the ranges of their forms, in the
// real window: it opens with one warning naming them, the forms show them
// without changing the project, Compute refuses while one remains, and each
// form takes a valid replacement, after which the project computes and
// saves.
#include "MainWindowFixture.h"

#include "../PrerunDialog.h"

#include "core/RudderFile.h"
#include "kernel/ProjectOpening.h"

#include <QComboBox>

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
    EXPECT_TRUE(warning[0].endsWith("Length = 500.1, outside 0 to 500 m")) << qPrintable(warning[0]);
    EXPECT_TRUE(warning[1].endsWith("Stock bearing material = 5, outside 1 to 4")) << qPrintable(warning[1]);
    EXPECT_TRUE(warning[2].endsWith("Direct calculation: C1 = 1000.1, outside 0 to 1000 m")) << qPrintable(warning[2]);
    EXPECT_FALSE(window->windowTitle().contains(" *"));

    // Shown as held, nothing changed.
    ChooseObject(1);
    EXPECT_EQ(Box("TX_m_0")->Text(), "500.100");
    ChooseObject(7);
    EXPECT_EQ(Box("TX_C1")->Text(), "1000.100");
    ChooseObject(2);
    auto* bearingMaterial = Control<QComboBox>("CB_BMat");
    EXPECT_EQ(bearingMaterial->currentIndex(), -1);
    EXPECT_EQ(Project.ShipData.Length, 500.1f);
    EXPECT_EQ(Project.RudderData.BearMat, 5);
    EXPECT_FALSE(window->windowTitle().contains(" *"));

    // Compute names each value and runs nothing.
    boxes.clear();
    Compute();
    EXPECT_EQ(BoxTexts(), QStringList{"Computation failed!"});
    EXPECT_EQ(ErrorLines(),
              (QStringList{"Error:  Length = 500.1, outside 0 to 500 m: correct it to compute!",
                           "Error:  Stock bearing material = 5, outside 1 to 4: correct it to compute!",
                           "Error:  Direct calculation: C1 = 1000.1, outside 0 to 1000 m: correct it to compute!"}));
    EXPECT_FALSE(Action("ME_PrintResult")->isEnabled());

    // Each form takes a valid value; the project then computes.
    boxes.clear();
    bearingMaterial->setFocus();
    QTest::keyClick(bearingMaterial, Qt::Key_Down);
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
