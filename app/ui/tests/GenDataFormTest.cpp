// The general-data form in the real window: what a new and an opened
// project show, the lists following the rule set, the inland units and
// range, the rudder's main data, the material table with its scroll bar and
// the material lists of the other forms, undo, and bad input refused.
#include "MainWindowFixture.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "forms/InputForm.h"
#include "forms/MaterialTable.h"
#include "forms/UC_Material.h"
#include "kernel/ComputationDriver.h"
#include "kernel/ProjectOpening.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>

namespace {

class GenDataFormTest : public MainWindowFixture {
protected:
    // Starts on the fixture project (a new project without one).
    void StartOn(const QString& fixture = QString())
    {
        ASSERT_FALSE(Start(fixture.isEmpty() ? QString() : '"' + CopyFixture(fixture) + '"'));
        ASSERT_NE(Form(), nullptr);
        ASSERT_TRUE(Form()->isVisible());
    }

    InputForm* Form() const { return window->findChild<InputForm*>("FM_GenData"); }
    Valuna* Box(const QString& name) const { return Control<Valuna>(name); }
    QComboBox* List(const QString& name) const { return Control<QComboBox>(name); }
    QTabWidget* Pages() const { return Control<QTabWidget>("TabMain"); }
    // The steering-nozzle page is never offered; a test shows it to reach
    // its material lists.
    void ShowNozzlePage() const
    {
        Pages()->setTabVisible(3, true);
        Pages()->setCurrentIndex(3);
    }
    MaterialTable* Table() const { return Control<MaterialTable>("MaterialTable"); }
    UC_Material* Row(int i) const { return Table()->Row(i); }
    // Shown on its page: the form's pages are not all on screen at once.
    bool Shown(QWidget* control) const { return !control->isHidden() && control->isVisibleTo(Form()); }
    bool Shown(const QString& name) const { return Shown(Control<QWidget>(name)); }

    // Chooses the item as the user does.
    static void Choose(QComboBox* list, const QString& item)
    {
        const int index = list->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        list->setCurrentIndex(index);
    }
    // Chooses the item as the user does with the mouse and the keys: a
    // click opens the list, the arrow keys walk to the item, Enter takes it.
    static void ChooseWithKeys(QComboBox* list, const QString& item)
    {
        const int index = list->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* view = list->view();
        ASSERT_TRUE(view->isVisible()) << "the click opens the list";
        for (int k = list->currentIndex(); k < index; ++k)
            QTest::keyClick(view, Qt::Key_Down);
        for (int k = list->currentIndex(); k > index; --k)
            QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_FALSE(view->isVisible());
    }
    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int k = 0; k < list->count(); ++k)
            items << list->itemText(k);
        return items;
    }
    static QStringList RowTexts(const UC_Material* row)
    {
        QStringList texts{row->TypeList()->currentText()};
        for (int k = 0; k < 4; ++k)
            texts << row->Cell(k)->Text();
        return texts;
    }
};

}  // namespace

TEST_F(GenDataFormTest, ANewProjectOpensOnTheBasicShipData)
{
    StartOn();
    EXPECT_EQ(Form()->Tag(), kNoGraph);
    EXPECT_EQ(Pages()->currentIndex(), 0);
    EXPECT_EQ(Pages()->tabText(0), "BASIC SHIP DATA");
    EXPECT_EQ(Pages()->tabText(2), "RUDDER");
    EXPECT_FALSE(Pages()->isTabVisible(3));
    EXPECT_EQ(List("CB_Serv")->currentText(), "Cargo ship");
    EXPECT_EQ(List("CB_Navi")->currentText(), "Unrestricted navigation");
    EXPECT_EQ(List("CB_Ice")->currentText(), "No ICE notation");
    EXPECT_EQ(List("CB_RuleSet")->currentText(), "Zarn Rules - Steel Ships");
    EXPECT_EQ(Box("TX_m_0")->Text(), "0.000");
    EXPECT_EQ(Box("TX_m_2")->Text(), "0.00");
    EXPECT_EQ(Control<QLabel>("LabMain_6")->text(), "knots");
    EXPECT_FALSE(Shown("CB_INRange"));
    EXPECT_FALSE(Shown("TX_INXrange"));
    EXPECT_FALSE(Shown("Morethan36pax"));

    Pages()->setCurrentIndex(2);
    EXPECT_EQ(List("CB_RType")->currentText(), " 1  - 4 bearing rudder (1 stock bearing)");
    EXPECT_EQ(List("CB_SCoup")->currentText(), "1 - Horizontal flange couplings");
    EXPECT_EQ(List("CB_BProf")->currentText(), "1 - NACA-00 Goettingen profiles");
    for (const char* name : {"TX_Speed_0", "TX_Speed_1"})
        EXPECT_FALSE(Box(name)->isEnabled()) << name;
    EXPECT_EQ(Box("TX_Speed_0")->Text(), "1.10");
    EXPECT_EQ(Box("TX_Speed_1")->Text(), "0.80");

    // One blank row, no scroll bar, no material to list.
    Pages()->setCurrentIndex(1);
    EXPECT_EQ(Table()->RowCount(), 1);
    EXPECT_EQ(RowTexts(Row(1)), QStringList({"", "", "", "", ""}));
    EXPECT_FALSE(Shown(Table()->ScrollBar()));
    ShowNozzlePage();
    EXPECT_EQ(List("CB_NMat")->count(), 0);
    EXPECT_FALSE(IsModified);
}

TEST_F(GenDataFormTest, APageIsBuiltAndFilledOnItsFirstShowWithoutChangingTheProject)
{
    StartOn("coaster_3bearing_ice.rud");
    const TY_Rudder before = Project;
    for (const char* name : {"MaterialTable", "CB_RType", "TX_a", "CB_NMat"})
        EXPECT_EQ(Form()->findChild<QWidget*>(name), nullptr) << name;

    Pages()->setCurrentIndex(2);
    EXPECT_EQ(List("CB_SCoup")->currentText(), "1 - Horizontal flange couplings");
    EXPECT_EQ(Box("TX_a")->Text(), "0.000000");
    Pages()->setCurrentIndex(1);
    EXPECT_EQ(Table()->RowCount(), 6);
    EXPECT_EQ(Row(2)->Cell(0)->Text(), "355.0");
    ShowNozzlePage();
    EXPECT_EQ(Items(List("CB_NMat")), QStringList({"ST235", "ST355", "ST400", "ST300", "ST640"}));
    EXPECT_TRUE(Project == before);
    EXPECT_FALSE(IsModified);

    // Built once, a page keeps its controls and their edits.
    Pages()->setCurrentIndex(2);
    Choose(List("CB_SCoup"), "2 - Cone couplings");
    EXPECT_EQ(Project.RudderData.eCouplingType, codes::kCone);
}

TEST_F(GenDataFormTest, NewAndOpenTurnToTheFirstPageWithTheListsOfTheRuleSet)
{
    StartOn("inland_cargo_110m.rud");
    Pages()->setCurrentIndex(2);
    window->ME_New_Click();
    EXPECT_EQ(Pages()->currentIndex(), 0);
    EXPECT_TRUE(Shown("CB_Navi"));
    EXPECT_EQ(List("CB_Serv")->count(), 24);

    Pages()->setCurrentIndex(1);
    AnswerFileDialog("inland_cargo_110m.rud");
    window->ME_Load_Click();
    EXPECT_EQ(Pages()->currentIndex(), 0);
    EXPECT_EQ(List("CB_Serv")->count(), 11);
    EXPECT_EQ(List("CB_Serv")->currentText(), "Cargo vessel");
}

TEST_F(GenDataFormTest, InlandSpeedsInKmPerHourAndTheRangeX)
{
    StartOn("inland_cargo_110m.rud");
    EXPECT_FALSE(Shown("CB_Navi"));
    EXPECT_EQ(List("CB_INRange")->currentText(), "IN(X)");
    EXPECT_TRUE(Shown("TX_INXrange"));
    EXPECT_EQ(Box("TX_INXrange")->Text(), "1.20");
    EXPECT_EQ(Box("TX_m_2")->Text(), "20.37");
    EXPECT_EQ(Box("TX_m_3")->Text(), "11.11");
    EXPECT_EQ(Control<QLabel>("LabMain_8")->text(), "km/h");

    // The inland rules have no mixed profiles: a project holding one shows
    // its code as not in the list, and keeps it through an edit.
    Project.RudderData.eProfilType = 8;
    ChooseObject(2);
    ChooseObject(1);
    Pages()->setCurrentIndex(2);
    EXPECT_EQ(List("CB_BProf")->currentText(), "8 (not in the list)");
    Pages()->setCurrentIndex(0);

    TypeInto(Box("TX_m_2"), "18.52");
    EXPECT_EQ(Project.ShipData.AhSpeed, 10);
    EXPECT_EQ(Project.RudderData.eProfilType, 8);
    // The astern speed, shown rounded, keeps its knots.
    EXPECT_EQ(Project.ShipData.AsSpeed, 6);
    EXPECT_EQ(UndoLabel, "Main data changes");

    TypeInto(Box("TX_INXrange"), "0.25");
    EXPECT_EQ(Project.ShipData.INRange, 0);
    EXPECT_EQ(Project.ShipData.INXRange, 0.3f);
    EXPECT_EQ(List("CB_INRange")->currentText(), "IN");
    EXPECT_FALSE(Shown("TX_INXrange"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("below 0.3 m")) << boxes[0].text.toStdString();

    Choose(List("CB_INRange"), "IN(X)");
    EXPECT_EQ(Project.ShipData.INRange, 1);
    EXPECT_EQ(Project.ShipData.INXRange, 0.31f);
    EXPECT_TRUE(Shown("TX_INXrange"));
}

TEST_F(GenDataFormTest, ServiceAndRuleSetReshapeTheLists)
{
    StartOn("coaster_3bearing_ice.rud");
    Choose(List("CB_Serv"), "Bulk carrier CSR");
    EXPECT_EQ(List("CB_RuleSet")->currentText(), "IACS CSR - Bulk Carriers");
    EXPECT_FALSE(List("CB_Navi")->isEnabled());
    EXPECT_FALSE(Shown("CB_Ice"));
    EXPECT_FALSE(Items(List("CB_Serv")).contains("Yacht"));
    EXPECT_TRUE(window->windowTitle().endsWith("CSR FOR BULK CARRIERS SELECTED"));
    EXPECT_EQ(UndoLabel, "Main data changes");

    Choose(List("CB_Serv"), "Tug");
    EXPECT_EQ(Project.ShipData.RuleSet, codes::kSteelShips);
    EXPECT_EQ(Project.ShipData.ServiceNotation, 18);
    EXPECT_TRUE(List("CB_Navi")->isEnabled());
    EXPECT_EQ(List("CB_Ice")->currentText(), "ICE CLASS IA");

    Choose(List("CB_Serv"), "Icebreaker");
    EXPECT_EQ(Items(List("CB_Ice")).first(), "ICEBREAKER  1");
    EXPECT_EQ(List("CB_Ice")->currentText(), "ICEBREAKER  1");

    Choose(List("CB_RuleSet"), "Zarn Rules - Yachts KT208");
    EXPECT_EQ(Items(List("CB_Serv")), QStringList({"Yacht", "Charter Yacht"}));
    Choose(List("CB_Serv"), "Charter Yacht");
    EXPECT_TRUE(Shown("Morethan36pax"));
    Control<QCheckBox>("Morethan36pax")->setChecked(true);
    EXPECT_EQ(Project.ShipData.MoreThan36Pax, 1);
    // Hidden for a yacht, the box keeps its state through later edits.
    Choose(List("CB_Serv"), "Yacht");
    EXPECT_FALSE(Shown("Morethan36pax"));
    TypeInto(Box("TX_m_0"), "38");
    EXPECT_EQ(Project.ShipData.MoreThan36Pax, 1);
}

TEST_F(GenDataFormTest, UndoOfARuleSetChangeBringsBackItsLists)
{
    StartOn("coaster_3bearing_ice.rud");
    Choose(List("CB_RuleSet"), "Zarn Rules - Yachts KT208");
    EXPECT_EQ(List("CB_Serv")->currentText(), "Yacht");
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(IsYachtRules, kFalse);
    EXPECT_EQ(List("CB_RuleSet")->currentText(), "Zarn Rules - Steel Ships");
    EXPECT_EQ(List("CB_Serv")->currentText(), "Cargo ship");
    EXPECT_EQ(List("CB_Ice")->currentText(), "ICE CLASS IA");
    TypeInto(Box("TX_m_1"), "5.8");
    EXPECT_EQ(Project.ShipData.ServiceNotation, 1);
    EXPECT_EQ(Project.ShipData.IceClass, 2);
}

// Steel ships, then the yacht or inland rules, then steel ships again: the
// ship comes back with its service and ice class, each switch says in the
// error list what it changed, and the next run takes the ice loads.
TEST_F(GenDataFormTest, ARuleSetRoundTripKeepsTheShip)
{
    StartOn("coaster_3bearing_ice.rud");
    auto* errors = Control<QComboBox>("CB_Error");
    for (const char* through : {"Zarn Rules - Yachts KT208", "Zarn Rules - Inland Navigation"}) {
        SCOPED_TRACE(through);
        Choose(List("CB_RuleSet"), QString::fromLatin1(through));
        EXPECT_TRUE(Items(errors).contains(
            "The new rule set changed the ice class from ICE CLASS IA to No ICE notation."))
            << Items(errors).join('|').toStdString();
        Choose(List("CB_RuleSet"), "Zarn Rules - Steel Ships");
        EXPECT_EQ(List("CB_Serv")->currentText(), "Cargo ship");
        EXPECT_EQ(List("CB_Ice")->currentText(), "ICE CLASS IA");
        EXPECT_EQ(errors->currentText(), "The new rule set changed the ice class from No ICE notation to "
                                         "ICE CLASS IA.");
        EXPECT_EQ(Project.ShipData.ServiceNotation, 1);
        EXPECT_EQ(Project.ShipData.IceClass, 2);
    }
    EXPECT_TRUE(ComputesIceForceSet(Project.ShipData));
    // One Undo takes the last switch back.
    Action("ME_EditUndo")->trigger();
    EXPECT_EQ(List("CB_RuleSet")->currentText(), "Zarn Rules - Inland Navigation");
    EXPECT_EQ(Project.ShipData.IceClass, 0);
}

// Through the CSR rules and back: the cargo ship comes back a cargo ship in
// sheltered waters, the error list naming the navigation both ways.
TEST_F(GenDataFormTest, ACsrRoundTripKeepsTheServiceAndTheNavigation)
{
    StartOn("coaster_3bearing_ice.rud");
    auto* errors = Control<QComboBox>("CB_Error");
    Choose(List("CB_Navi"), "Sheltered waters");
    Choose(List("CB_RuleSet"), "IACS CSR - Bulk Carriers");
    EXPECT_EQ(List("CB_Navi")->currentText(), "Unrestricted navigation");
    EXPECT_TRUE(Items(errors).contains(
        "The new rule set changed the navigation notation from Sheltered waters to Unrestricted navigation."))
        << Items(errors).join('|').toStdString();
    Choose(List("CB_RuleSet"), "Zarn Rules - Steel Ships");
    EXPECT_EQ(List("CB_Serv")->currentText(), "Cargo ship");
    EXPECT_EQ(List("CB_Navi")->currentText(), "Sheltered waters");
    EXPECT_TRUE(Items(errors).contains(
        "The new rule set changed the navigation notation from Unrestricted navigation to Sheltered waters."))
        << Items(errors).join('|').toStdString();
    EXPECT_EQ(Project.ShipData.ServiceNotation, 1);
    EXPECT_EQ(Project.ShipData.Navigation, 5);
}

// A charter yacht with mixed profiles through the CSR and the inland rules
// and back: a charter yacht with mixed profiles again, the error list
// naming the profile each way.
TEST_F(GenDataFormTest, AYachtComesBackWithItsServiceAndProfile)
{
    StartOn("yacht_spade_42m.rud");
    auto* errors = Control<QComboBox>("CB_Error");
    Choose(List("CB_Serv"), "Charter Yacht");
    Pages()->setCurrentIndex(2);
    Choose(List("CB_BProf"), "7 - Mixed profiles (e.g. HSVA)");
    Pages()->setCurrentIndex(0);
    Choose(List("CB_RuleSet"), "IACS CSR - Bulk Carriers");
    Choose(List("CB_RuleSet"), "Zarn Rules - Inland Navigation");
    EXPECT_EQ(errors->currentText(),
              "The new rule set changed the blade profile from Mixed profiles (e.g. HSVA) to User defined.");
    Choose(List("CB_RuleSet"), "Zarn Rules - Yachts KT208");
    EXPECT_EQ(List("CB_Serv")->currentText(), "Charter Yacht");
    EXPECT_EQ(errors->currentText(),
              "The new rule set changed the blade profile from User defined to Mixed profiles (e.g. HSVA).");
    Pages()->setCurrentIndex(2);
    EXPECT_EQ(List("CB_BProf")->currentText(), "7 - Mixed profiles (e.g. HSVA)");
    EXPECT_EQ(Project.ShipData.ServiceNotation, codes::kCharterYacht);
    EXPECT_EQ(Project.RudderData.eProfilType, codes::kMixedProfile);
}

// A steel-ships file whose service another tool wrote "Bulk carrier CSR",
// which the steel-ships list offers and the inland one does not: through the
// inland rules and back by the rule-set list, the ship is a "Bulk carrier
// CSR" again, and the way back names the service it gave back.
TEST_F(GenDataFormTest, AServiceTheInlandListLacksComesBackFromTheInlandRules)
{
    const QString path = CopyFixture("coaster_3bearing_ice.rud", "csr_service_on_steel.rud");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const qsizetype line = text.indexOf('\n', text.indexOf("* Service Notations")) + 1;
    ASSERT_EQ(text.mid(line, 4), " 1 \t");
    text.replace(line, 4, " 22 \t");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
    file.close();
    ASSERT_FALSE(Start('"' + path + '"'));
    ASSERT_EQ(Project.ShipData.ServiceNotation, codes::kBulkCarrierCsr);
    EXPECT_EQ(List("CB_Serv")->currentText(), "Bulk carrier CSR");
    Activate();
    auto* errors = Control<QComboBox>("CB_Error");

    ChooseWithKeys(List("CB_RuleSet"), "Zarn Rules - Inland Navigation");
    EXPECT_EQ(Project.ShipData.RuleSet, codes::kInland);
    EXPECT_EQ(Project.ShipData.ServiceNotation, codes::kBulkCarrier);
    EXPECT_TRUE(Items(errors).contains(QStringLiteral("The new rule set changed the service notation from Bulk "
                                                      "carrier CSR to %1.")
                                           .arg(List("CB_Serv")->currentText())))
        << Items(errors).join('|').toStdString();

    ChooseWithKeys(List("CB_RuleSet"), "Zarn Rules - Steel Ships");
    EXPECT_EQ(Project.ShipData.RuleSet, codes::kSteelShips);
    EXPECT_EQ(Project.ShipData.ServiceNotation, codes::kBulkCarrierCsr);
    EXPECT_EQ(List("CB_Serv")->currentText(), "Bulk carrier CSR");
    EXPECT_TRUE(Items(errors).filter(QStringLiteral("changed the service notation")).last().endsWith(
        QStringLiteral(" to Bulk carrier CSR.")))
        << Items(errors).join('|').toStdString();
}

TEST_F(GenDataFormTest, AYachtHoldingACargoShipKeepsItAndTextsTheFileCannotHoldAreRefused)
{
    StartOn("yacht_spade_42m.rud");
    Project.ShipData.ServiceNotation = 1;
    ChooseObject(2);
    ChooseObject(1);
    EXPECT_EQ(List("CB_Serv")->currentText(), "1 (not in the list)");
    TypeInto(Box("TX_m_0"), "43");
    EXPECT_EQ(Project.ShipData.Length, 43);
    EXPECT_EQ(Project.ShipData.ServiceNotation, 1);

    const TY_Rudder before = Project;
    boxes.clear();
    // Typed as a keyboard of the country gives it.
    TypeInto(Box("TX_Id_1"), "Gda", Qt::Key_unknown);
    QTest::sendKeyEvent(QTest::Click, Box("TX_Id_1"), Qt::Key_unknown, QStringLiteral(u"ń"), Qt::NoModifier);
    QTest::keyClicks(Box("TX_Id_1"), "sk");
    QTest::keyClick(Box("TX_Id_1"), Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral(u"cannot store: ń"))) << boxes[0].text.toStdString();
    EXPECT_TRUE(Project == before);
    EXPECT_NE(Box("TX_Id_1")->Text(), QStringLiteral(u"Gdańsk"));
}

// The identification is stored as the data file gives it back, without the
// blanks around it; a refusal names every character the file cannot hold.
TEST_F(GenDataFormTest, ShipTextsAreStoredAsTheFileGivesThemBack)
{
    StartOn("coaster_3bearing_ice.rud");
    TypeInto(Box("TX_Id_0"), "  Baltic Trader II ");
    EXPECT_EQ(Box("TX_Id_0")->Text(), "Baltic Trader II");
    ASSERT_TRUE(window->ME_Save_Click());
    TY_Rudder saved;
    ASSERT_GT(OpenRudderFile(PathSettings.CurrentDB, saved), 0);
    EXPECT_EQ(TextOf(saved.ShipData.ShipName), u"Baltic Trader II");
    EXPECT_TRUE(saved.ShipData.ShipName == Project.ShipData.ShipName);

    boxes.clear();
    TypeCharacters(Box("TX_Id_0"), QStringLiteral(u"Ωμέγα"));
    EXPECT_EQ(BoxTexts(), QStringList{QStringLiteral(u"The ship name holds characters that the project file cannot "
                                                     "store: Ωμέγα. Please write them otherwise.")});
}

// A paste is read as typing is: "7,6" pasted into the draught stores 7.6,
// where it was refused as not a number; and a TAB pasted into the ship's
// texts is stored as a blank, as a line break is, not inside the text's
// line of the data file.
TEST_F(GenDataFormTest, APasteIsReadAsTypingIs)
{
    StartOn("semispade_cargo_120m.rud");
    Activate();
    const auto paste = [](Valuna* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
    };
    paste(Box("TX_m_1"), "7,6");
    EXPECT_TRUE(boxes.empty()) << BoxTexts().join('\n').toStdString();
    EXPECT_EQ(Project.ShipData.Draught, 7.6f);
    EXPECT_EQ(Box("TX_m_1")->Text(), "7.600");

    const struct {
        const char* box;
        const char* pasted;
        const char* stored;
    } texts[] = {
        {"TX_Id_0", "Baltic\tTrader", "Baltic Trader"},
        {"TX_Id_1", "Yard\t\tNo. 7\t", "Yard  No. 7"},
        {"TX_Id_2", "Rudder\r\ncheck", "Rudder  check"},
    };
    for (const auto& c : texts) {
        SCOPED_TRACE(c.box);
        paste(Box(c.box), QString::fromLatin1(c.pasted));
        EXPECT_EQ(Box(c.box)->Text(), c.stored);
    }
    EXPECT_EQ(TextOf(Project.ShipData.ShipName), u"Baltic Trader");

    const QByteArray saved = SaveAndOpenAgain();
    for (const auto& c : texts) {
        EXPECT_TRUE(saved.contains("\r\n" + QByteArray(c.stored) + "\r\n")) << c.stored;
        EXPECT_EQ(Box(c.box)->Text(), c.stored);
    }
    EXPECT_FALSE(saved.contains("Baltic\t"));
    EXPECT_EQ(Project.ShipData.Draught, 7.6f);
}

// Every number has the bounds of a ship; a value outside them is refused
// with the field's name and range, and the box shows the stored value again.
TEST_F(GenDataFormTest, NumbersAShipCannotHaveAreRefusedWithTheirRange)
{
    StartOn("semispade_cargo_120m.rud");
    const TY_Rudder before = Project;
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
        QString message;
    } cases[] = {
        {"TX_g_0", "1E30", "9.000", "Height of the graphical bounds must be a number from 0 to 1 000 m."},
        {"TX_m_0", "0", "120.000", "Length must be a number above 0 and at most 500 m."},
        {"TX_m_0", "1000", "120.000", "Length must be a number above 0 and at most 500 m."},
        {"TX_m_2", "1E30", "15.00", "Maximum ahead service speed must be a number from 0 to 100 knots."},
        // An emptied box is refused before the form sees it.
        {"TX_m_1", "", "7.500", "Draught cannot be left empty: it keeps 7.500."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        boxes.clear();
        TypeInto(Box(c.box), c.typed);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(Box(c.box)->Text(), c.shown);
        EXPECT_TRUE(Project == before);
        EXPECT_FALSE(IsModified);
    }
}

// A box whose least value is 0 once dropped a typed minus (-5 stored a
// length of 5 m), and a number beyond what a single holds was stored as
// 1E+38. Both now reach the field's check as typed and are refused there
// with the field's message; the saved file keeps what was stored.
TEST_F(GenDataFormTest, ASignOrANumberBeyondASingleIsRefusedByItsField)
{
    StartOn("yacht_spade_42m.rud");
    const TY_Rudder before = Project;
    const auto material = [](Long k) { return Project.ShipData.Materials.Item(k); };
    const CMat first = *material(1);
    const CMat second = *material(2);
    // The material page is built on its first show.
    Pages()->setCurrentIndex(1);
    const struct {
        int page;
        Valuna* box;
        const char* typed;
        QString message;
    } cases[] = {
        {0, Box("TX_m_0"), "-5", "Length must be a number above 0 and at most 500 m."},
        {0, Box("TX_g_0"), "-5", "Height of the graphical bounds must be a number from 0 to 1 000 m."},
        {1, Row(1)->Cell(0), "-1", "Yield Stress of material 1 must be a number"},
        {1, Row(1)->Cell(1), "1e39", "Young Modulus of material 1 must be a number"},
        {1, Row(1)->Cell(3), "1e400", "Tensile Strength of material 1 must be a number"},
        {1, Row(2)->Cell(0), "1e39", "Yield Stress of material 2 must be a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Pages()->setCurrentIndex(c.page);
        const QString shown = c.box->Text();
        boxes.clear();
        TypeInto(c.box, QString::fromLatin1(c.typed));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.startsWith(c.message)) << boxes[0].text.toStdString();
        EXPECT_EQ(c.box->Text(), shown);
    }
    EXPECT_TRUE(Project == before);
    EXPECT_FALSE(IsModified);

    SaveAndOpenAgain();
    EXPECT_EQ(Project.ShipData.Length, before.ShipData.Length);
    EXPECT_EQ(Project.ShipData.GrHeight, before.ShipData.GrHeight);
    EXPECT_EQ(material(1)->Yield(), first.Yield());
    EXPECT_EQ(material(1)->Young(), first.Young());
    EXPECT_EQ(material(1)->Tensile(), first.Tensile());
    EXPECT_EQ(material(2)->Yield(), second.Yield());
}

// An edit stores the field it changes: the others keep the decimals their
// boxes do not show.
TEST_F(GenDataFormTest, AnEditLeavesTheOtherNumbersAsStored)
{
    StartOn("semispade_cargo_120m.rud");
    Project.ShipData.Length = 120.4567f;
    Project.ShipData.AhSpeed = 15.125f;
    Project.RudderData.AreaHP = 2.60000049f;
    ChooseObject(2);
    ChooseObject(1);
    // The rudder page built, its area box shows the area too.
    Pages()->setCurrentIndex(2);
    Pages()->setCurrentIndex(0);
    EXPECT_EQ(Box("TX_m_0")->Text(), "120.457");
    TypeInto(Box("TX_m_1"), "7.6");
    EXPECT_EQ(Project.ShipData.Draught, 7.6f);
    EXPECT_EQ(Project.ShipData.Length, 120.4567f);
    EXPECT_EQ(Project.ShipData.AhSpeed, 15.125f);
    EXPECT_EQ(Project.RudderData.AreaHP, 2.60000049f);
    Choose(List("CB_SCoup"), "2 - Cone couplings");
    EXPECT_EQ(Project.RudderData.eCouplingType, codes::kCone);
    EXPECT_EQ(Project.ShipData.Length, 120.4567f);
}

TEST_F(GenDataFormTest, RudderTypeAndProfile)
{
    StartOn("coaster_3bearing_ice.rud");
    Pages()->setCurrentIndex(2);
    Choose(List("CB_RType"), " 6 bis  - 2 bearing spade rudder (2 stock bearings)");
    EXPECT_EQ(Project.RudderData.eRudderType, 11);
    EXPECT_EQ(Project.RudderData.NbPintles, 0);
    EXPECT_FALSE(Action("SS_Objects_8")->isEnabled());

    Choose(List("CB_BProf"), "4 - High lift profiles");
    EXPECT_EQ(Box("TX_Speed_0")->Text(), "1.70");
    Choose(List("CB_BProf"), "8 - User defined");
    EXPECT_EQ(Project.RudderData.eProfilType, 7);
    EXPECT_TRUE(Box("TX_Speed_0")->isEnabled());
    EXPECT_EQ(Box("TX_Speed_0")->Text(), "1.70");
    EXPECT_EQ(Box("TX_Speed_1")->Text(), "1.30");
    EXPECT_FALSE(Shown("BladeType_Picture"));
    TypeInto(Box("TX_Speed_1"), "1.25");
    EXPECT_EQ(Project.RudderData.R2Astern, 1.25f);
}

TEST_F(GenDataFormTest, AddingMaterialsFillsEveryList)
{
    StartOn();
    ChooseObject(2);  // the stock form exists from now on
    ChooseObject(1);
    ShowNozzlePage();  // its lists exist from now on
    Pages()->setCurrentIndex(1);
    Choose(Row(1)->TypeList(), "1 - Steel");
    EXPECT_EQ(RowTexts(Row(1)), QStringList({"1 - Steel", "235.0", "206000.0", "", "400.0"}));
    EXPECT_EQ(Table()->RowCount(), 2);
    EXPECT_EQ(Items(List("CB_SMat")), QStringList({"ST235"}));
    EXPECT_EQ(Items(List("CB_NMat")), QStringList({"ST235"}));
    EXPECT_EQ(UndoLabel, "Main data changes");

    for (int i = 2; i <= 10; ++i)
        Choose(Row(i)->TypeList(), "3 - Aluminium rolled");
    EXPECT_EQ(Table()->RowCount(), 11);
    EXPECT_TRUE(Shown(Table()->ScrollBar()));
    EXPECT_EQ(Table()->ScrollBar()->maximum(), 2);
    EXPECT_EQ(Table()->ScrollBar()->value(), 2);
    EXPECT_FALSE(Shown(Row(1)));
    EXPECT_TRUE(Shown(Row(11)));

    // A value typed on a row is stored; 0 in a value the type uses is
    // refused.
    TypeInto(Row(3)->Cell(2), "0.45");
    EXPECT_FLOAT_EQ(Project.ShipData.Materials.Item(3)->BWCoef(), 0.45f);
    boxes.clear();
    TypeInto(Row(3)->Cell(0), "0");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Yield Stress of material 3 must be a number above 0 and at most 2 000 N/mm2.");
    EXPECT_EQ(Row(3)->Cell(0)->Text(), "100.0");
}

// A material value or a draught no rudder can have is refused with its
// range, and the saved file holds the values as they were.
TEST_F(GenDataFormTest, MaterialValuesAndTheDraughtKeepToTheirRanges)
{
    StartOn("coaster_3bearing_ice.rud");
    Pages()->setCurrentIndex(1);
    Choose(Row(6)->TypeList(), "3 - Aluminium rolled");
    const struct {
        Valuna* box;
        const char* typed;
        const char* message;
    } cases[] = {
        {Row(6)->Cell(1), "1", "Young Modulus of material 6 must be a number from 1 000 to 500 000 N/mm2."},
        {Row(6)->Cell(1), "70", "Young Modulus of material 6 must be a number from 1 000 to 500 000 N/mm2."},
        {Row(6)->Cell(0), "2350", "Yield Stress of material 6 must be a number above 0 and at most 2 000 N/mm2."},
        {Row(6)->Cell(2), "4", "Butt Weld Coefficient of material 6 must be a number above 0 and at most 1."},
        {Row(2)->Cell(3), "4900", "Tensile Strength of material 2 must be a number above 0 and at most 2 000 N/mm2."},
        // A value the cell rounds to 0 is told as rounded.
        {Row(6)->Cell(0), "0.04",
         "Yield Stress of material 6 must be a number above 0 and at most 2 000 N/mm2. "
         "The field keeps 1 decimal: 0.04 was rounded to 0.0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        boxes.clear();
        TypeInto(c.box, c.typed);
        EXPECT_EQ(BoxTexts(), QStringList{c.message});
    }
    Pages()->setCurrentIndex(0);
    boxes.clear();
    TypeInto(Box("TX_m_1"), "0");
    EXPECT_EQ(BoxTexts(), QStringList{"Draught must be a number above 0 and at most 100 m."});
    EXPECT_EQ(Box("TX_m_1")->Text(), "5.600");
    boxes.clear();
    TypeInto(Box("TX_m_1"), "0.0004");
    EXPECT_EQ(BoxTexts(), QStringList{"Draught must be a number above 0 and at most 100 m. "
                                      "The field keeps 3 decimals: 0.0004 was rounded to 0.000."});
    EXPECT_EQ(Box("TX_m_1")->Text(), "5.600");

    ASSERT_TRUE(window->ME_Save_Click());
    TY_Rudder saved;
    ASSERT_GT(OpenRudderFile(PathSettings.CurrentDB, saved), 0);
    EXPECT_EQ(saved.ShipData.Draught, 5.6f);
    const CMat& added = *saved.ShipData.Materials.Item(6);
    EXPECT_EQ(added.Yield(), 100);
    EXPECT_EQ(added.Young(), 70000);
    EXPECT_FLOAT_EQ(added.BWCoef(), 0.4f);
    EXPECT_EQ(saved.ShipData.Materials.Item(2)->Tensile(), 490);
}

// A value typed on a row stores that value alone: the row's other values
// keep the decimals the cells do not show.
TEST_F(GenDataFormTest, AValueTypedOnARowLeavesTheOthersAsStored)
{
    StartOn();
    Pages()->setCurrentIndex(1);
    Choose(Row(1)->TypeList(), "3 - Aluminium rolled");
    // The edit stores a copy of the project: the material is read anew.
    const auto material = [] { return Project.ShipData.Materials.Item(1); };
    material()->SetYield(100.04f);
    material()->SetBWCoef(0.4375f);
    Form()->RefreshControls();
    EXPECT_EQ(RowTexts(Row(1)), QStringList({"3 - Aluminium rolled", "100.0", "70000.0", "0.438", "400.0"}));

    TypeInto(Row(1)->Cell(3), "410");
    EXPECT_EQ(material()->Tensile(), 410);
    EXPECT_EQ(material()->Yield(), 100.04f);
    EXPECT_EQ(material()->BWCoef(), 0.4375f);
    EXPECT_EQ(UndoCopy.ShipData.Materials.Item(1)->Tensile(), 400);
}

TEST_F(GenDataFormTest, RemovingAMaterialKeepsTheReferencesAndUndoBringsItBack)
{
    StartOn("coaster_3bearing_ice.rud");
    const TY_Rudder before = Project;
    Pages()->setCurrentIndex(1);
    ASSERT_EQ(Row(2)->Cell(0)->Text(), "355.0");
    Choose(Row(2)->TypeList(), "");
    ASSERT_EQ(Project.ShipData.Materials.Count(), 4);
    EXPECT_EQ(Table()->RowCount(), 5);
    EXPECT_EQ(Row(2)->Cell(0)->Text(), "400.0");
    const TY_ShipData& ship = Project.ShipData;
    const TY_RudderData& rudder = Project.RudderData;
    EXPECT_EQ(MaterialComboText(rudder.iMat, ship), "ST400");
    EXPECT_EQ(MaterialComboText(rudder.Coupling.Flange.iMat, ship), "ST300");
    EXPECT_EQ(MaterialComboText(rudder.Coupling.Flange.Bolts.iMat, ship), "ST640");
    EXPECT_EQ(MaterialComboText(rudder.Pintle(1).GudgeonMat, ship), "ST300");

    Action("ME_EditUndo")->trigger();
    EXPECT_TRUE(Project == before);
    EXPECT_EQ(Table()->RowCount(), 6);
    EXPECT_EQ(Row(2)->Cell(0)->Text(), "355.0");
}

TEST_F(GenDataFormTest, EnterWalksTheFieldsAndEveryInputIsReadByItsLabel)
{
    StartOn("coaster_3bearing_ice.rud");
    Activate();
    Box("TX_Id_0")->setFocus();
    QStringList walked;
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, QStringList({"TX_Id_1", "TX_Id_2", "CB_Serv", "CB_Navi", "CB_Ice", "CB_RuleSet", "TX_m_0",
                                   "TX_m_1", "TX_m_2", "TX_m_3", "TX_g_0"}));
    EXPECT_FALSE(IsModified);

    Pages()->setCurrentIndex(1);
    Pages()->setCurrentIndex(2);
    for (const char* name : {"TX_Id_0", "CB_Serv", "CB_Navi", "TX_m_2", "TX_g_1", "CB_RType", "TX_Speed_1", "TX_a"}) {
        QWidget* input = Control<QWidget>(name);
        QString caption;
        for (QLabel* label : Form()->findChildren<QLabel*>())
            if (label->buddy() == input)
                caption = label->text().remove('&').trimmed();
        EXPECT_FALSE(caption.isEmpty()) << name;
        EXPECT_EQ(AccessibleLabel(input).remove('&').trimmed(), caption) << name;
    }
    EXPECT_EQ(AccessibleText(Box("TX_Id_0"), QAccessible::Name), "Ship Name");
    EXPECT_EQ(AccessibleText(Row(2)->Cell(0), QAccessible::Name), "Yield Stress of material 2");
}
