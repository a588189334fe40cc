// The blade section form: the list of the blade's horizontal sections, and
// for the current one its name, location and level ("Section Data"), its
// contour nodes with the thickness and symmetry of each segment ("Nodes")
// and its webs with their hole breadths ("Webs"). Beside it the section
// drawing window shows the current section enlarged and the whole rudder
// with the section levels; a node, web or level picked there becomes
// current here.
#pragma once

#include "InputForm.h"

#include "kernel/BladeSectionEdits.h"

#include <optional>

class PagedGrid;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class UC_Grid;
class Valuna;

class FM_BladeSec : public InputForm {
public:
    explicit FM_BladeSec(QWidget* parent = nullptr);

    void RefreshControls() override;
    // The "Section Data" page, and no section chosen in the list until the
    // refill chooses the current one.
    void PrepareToShow() override;
    // After a project was opened: both tables empty until the next refill.
    void ReInit() override;

    // The page shown: 0 "Section Data", 1 "Nodes", 2 "Webs".
    Integer PickPage() const override;
    void ShowPickedItem(ObjectKind kind, Integer index) override;

    // Make section i, node k or web k of the current section current, as a
    // choice in the list or a click in a row does, and bring it into view.
    void GetVisibleCurSect(Integer i);
    void GetVisibleCurNode(Integer k);
    void GetVisibleCurWebSect(Integer k);

    // The pages, for the tests.
    enum Page { kSectionDataPage = 0, kNodesPage = 1, kWebsPage = 2 };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildSectionDataPage();
    QWidget* BuildNodesPage();
    QWidget* BuildWebsPage();

    // ---- The section list and the "Section Data" page
    void FillLocationList();
    BladeSectionValues ReadSectionData() const;
    void ShowSectionData();
    void StoreSectionData();
    void ClearSectionList();
    void ClearSectionData();
    void SectionChosen(Integer i);
    void ShowFirstPage();
    void PageClicked(int page);
    void AddSecClicked();
    void DelSecClicked();
    void CopySecClicked();
    void HeaderEdited();

    // ---- The node and web tables
    PagedGrid* GridOf(Page page) const;
    void ResetGrids();
    void RefreshNodesPage();
    void RefreshWebsPage();
    void ShowSegmentInfo();
    void HideSegmentInfo();
    void ShowHoleBreadth();
    // Stores the cell of the row that raised its Change.
    void StoreNodeRow(int row);
    void StoreWebRow(int row);
    void StoreSymmetry();
    void StoreHoleBreadth();
    // The current node (web) as its row shows it, when the row holds typing
    // not yet committed.
    std::optional<SectionNodeValues> ShownNode() const;
    std::optional<SectionWebValues> ShownWeb() const;
    void InsertOrDelete(Page page, bool insert);
    // A table made another element current.
    void CurrentMoved();
    void GetVisibleElement(Page page, Integer k);

    QComboBox* CB_Sec = nullptr;
    QTabWidget* SSTab1 = nullptr;
    Valuna* TX_Name = nullptr;
    QComboBox* CB_Loc = nullptr;
    Valuna* TX_Z = nullptr;
    QLabel* Lab_Help = nullptr;
    QPushButton* AddSec = nullptr;
    QPushButton* DelSec = nullptr;
    QPushButton* CopySec = nullptr;

    PagedGrid* nodes_ = nullptr;
    QLabel* Lab_SegTitle1 = nullptr;
    QLabel* Lab_SegTitle2 = nullptr;
    QLabel* Lab_PrevNodeNb = nullptr;
    QLabel* Lab_SegTitle3 = nullptr;
    QLabel* Lab_CurNodeNb = nullptr;
    QComboBox* CB_Sym = nullptr;

    PagedGrid* webs_ = nullptr;
    Valuna* TX_WH = nullptr;
};
