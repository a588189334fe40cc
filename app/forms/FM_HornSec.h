// The horn-section form: the horn's general data (the heights of its
// bearings and its dimensions d and e) beside a picture of the rudder type,
// the list of horn sections, and for the current one its name, material and
// location ("Section Data"), its nodes with the plating thickness of each
// segment ("Nodes") and its webs ("Webs"); for a vertical section its
// external and internal curves. Beside it the section drawing window shows
// the current section enlarged and the whole rudder with the section
// levels; a node, web or level picked there becomes current here.
#pragma once

#include "InputForm.h"

#include "kernel/HornEdits.h"

#include <optional>

class PagedGrid;
class PreparedPictureView;
class QComboBox;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class Valuna;

class FM_HornSec : public InputForm {
public:
    explicit FM_HornSec(QWidget* parent = nullptr);

    void RefreshControls() override;
    // The "Section Data" page, and no section chosen in the list until the
    // refill chooses the current one.
    void PrepareToShow() override;
    // After a project was opened: both tables empty until the next refill.
    void ReInit() override;

    // The page shown: 0 "Section Data", 1 nodes or external curve, 2 webs or
    // internal curve.
    Integer PickPage() const override;
    void ShowPickedItem(ObjectKind kind, Integer index) override;

    // Make the section at list position p current, or bring node (web) k of
    // the current section, already made current, into view.
    void GetVisibleCurSectHorn(Integer position);
    void GetVisibleCurNodeHornSecH(Integer k);
    void GetVisibleCurWebHornSecH(Integer k);

    // The Add Section button's menu.
    QMenu* AddSectionMenu() const { return ME_HornSectPopUp; }

    enum Page { kSectionDataPage = 0, kNodesPage = 1, kWebsPage = 2 };

private:
    QWidget* BuildGeneralData();
    QWidget* BuildSectionDataPage();
    QWidget* BuildNodesPage();
    QWidget* BuildWebsPage();
    void SetTabOrder();

    // ---- The general data
    void ShowGeneralData();
    void GeneralDataEdited(Valuna* box);

    // ---- The section list and the "Section Data" page
    void ShowSectionData(bool horizontal);
    void ShowSectionKind(bool horizontal);
    void SectionFieldEdited(QWidget* input);
    void ClearSectionData();
    void SectionChosen(Integer position);
    void ShowFirstPage();
    void PageClicked(int page);
    void SectionAdded();
    void CopySecClicked();
    void DelSecClicked();

    // ---- The node and web tables
    PagedGrid* GridOf(Page page) const;
    void ResetGrids();
    void StoreNodeRow(int row);
    void StoreWebRow(int row);
    // The current node (web) as its row shows it, when the row holds typing
    // not yet committed.
    std::optional<HornNodeValues> ShownNode() const;
    std::optional<HornWebValues> ShownWeb() const;
    void InsertOrDelete(Page page, bool insert);
    void CurrentMoved();
    void GetVisibleElement(Page page, Integer k);

    // General data
    QLabel* LB_LowerBear = nullptr;
    Valuna* TX_LowerBear = nullptr;
    QLabel* LB_UpperBear = nullptr;
    QLabel* LB_UpperBearUnit = nullptr;
    Valuna* TX_UpperBear = nullptr;
    Valuna* TX_d = nullptr;
    Valuna* TX_e = nullptr;
    PreparedPictureView* PIC_Horn = nullptr;

    QLabel* LB_Title = nullptr;
    QComboBox* CB_Sec = nullptr;
    QTabWidget* SSTab1 = nullptr;

    // Section data
    Valuna* TX_Name = nullptr;
    QComboBox* CB_Mat = nullptr;
    QGridLayout* locations_ = nullptr;
    QLabel* LB_XOrigin = nullptr;
    QLabel* LB_XOriginUnit = nullptr;
    Valuna* TX_XOrigin = nullptr;
    QLabel* LB_ZLoc = nullptr;
    Valuna* TX_ZLoc = nullptr;

    PagedGrid* nodes_ = nullptr;
    PagedGrid* webs_ = nullptr;
    QLabel* Lab_NodesMark = nullptr;
    QLabel* Lab_WebsMark = nullptr;

    QPushButton* BT_AddSec = nullptr;
    QPushButton* BT_DelSec = nullptr;
    QPushButton* BT_CopySec = nullptr;
    QMenu* ME_HornSectPopUp = nullptr;
};
