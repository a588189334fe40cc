// A save leaves each form where the user works: the page of its tabs, the
// current section and the current row, so that a column of values can be
// typed with a save between any two of them.
#include "MainWindowFixture.h"

#include "forms/FM_Coupling.h"
#include "forms/FM_Stiff.h"
#include "forms/PagedGrid.h"
#include "forms/SectionForm.h"
#include "forms/UC_Grid.h"
#include "kernel/ProjectOpening.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

class SavePlaceTest : public MainWindowFixture {
protected:
    void OpenForm(const QString& fixture, int object)
    {
        ASSERT_FALSE(Start('"' + CopyFixture(fixture) + '"'));
        window->showNormal();
        window->resize(1280, 800);
        Activate();
        ChooseObject(object);
        QApplication::processEvents();
    }

    // A control of the form shown: several forms use the same names.
    template <class T>
    T* Shown(const QString& name) const
    {
        for (T* control : window->findChildren<T*>(name))
            if (control->isVisible())
                return control;
        ADD_FAILURE() << "no " << name.toStdString() << " shown";
        return nullptr;
    }

    void Save()
    {
        Action("ME_Save")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(IsModified, kFalse);
    }

    static TY_BladeSection& Section(int k) { return Project.RudderData.Blade.Sections(k); }
};

}  // namespace

// Thicknesses typed down the node table of the second section (node 9 ends
// segment 8), with a save after each: the table stays on its page, its
// section and its row.
TEST_F(SavePlaceTest, TheBladeSectionFormKeepsItsPageSectionAndRow)
{
    OpenForm("semispade_cargo_120m.rud", 5);
    auto* sections = Shown<QComboBox>("CB_Sec");
    sections->setCurrentIndex(1);
    emit sections->activated(1);
    Shown<QTabWidget>("SSTab1")->setCurrentIndex(SectionForm::kNodesPage);
    auto* nodes = Shown<PagedGrid>("UC_Nodes");
    ASSERT_GE(Section(2).Nodes.UBound(), 9);
    nodes->ShowElement(9);
    const int firstShown = nodes->FirstShown();
    UC_Grid* row = nodes->Row(9 - firstShown + 1);
    TypeInto(row->Cell(CT_TH), "14");
    ASSERT_EQ(Section(2).Thick(8), 14);
    const Integer currentNode = Section(2).CurNode;

    Save();
    EXPECT_EQ(Shown<QTabWidget>("SSTab1")->currentIndex(), SectionForm::kNodesPage);
    EXPECT_EQ(Shown<QComboBox>("CB_Sec")->currentIndex(), 1);
    EXPECT_EQ(Project.RudderData.Blade.CurSection, 2);
    EXPECT_EQ(Section(2).CurNode, currentNode);
    EXPECT_EQ(nodes->FirstShown(), firstShown);

    Shown<QTabWidget>("SSTab1")->setCurrentIndex(SectionForm::kWebsPage);
    Save();
    EXPECT_EQ(Shown<QTabWidget>("SSTab1")->currentIndex(), SectionForm::kWebsPage);

    TY_Rudder saved;
    ASSERT_GT(OpenRudderFile(PathSettings.CurrentDB, saved), 0);
    EXPECT_EQ(saved.RudderData.Blade.Sections(2).Thick(8), 14) << "the file keeps the thickness typed";
}

// Every form with pages stays on the page the user chose.
TEST_F(SavePlaceTest, EachFormKeepsItsPage)
{
    const struct {
        int object;
        const char* tabs;
        int page;
    } cases[] = {
        {6, "SSTab1", SectionForm::kNodesPage},
        {4, "SSTab1", FM_Stiff::kScantlingPage},
        {8, "SSTabFlange", FM_Coupling::kBoltsPage},
        {9, "SSTabPint", 1},
    };
    OpenForm("semispade_cargo_120m.rud", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE("object " + std::to_string(c.object));
        ChooseObject(c.object);
        QApplication::processEvents();
        auto* tabs = Shown<QTabWidget>(QString::fromLatin1(c.tabs));
        ASSERT_NE(tabs, nullptr);
        ASSERT_TRUE(tabs->isTabVisible(c.page));
        tabs->setCurrentIndex(c.page);
        QApplication::processEvents();
        Save();
        EXPECT_EQ(tabs->currentIndex(), c.page);
    }
}
