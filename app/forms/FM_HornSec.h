// The horn-section form: the horn's general data (the heights of its
// bearings and its dimensions d and e) beside a picture of the rudder type,
// the list of horn sections, and for the current one its name, material and
// location ("Section Data"), its nodes with the plating thickness of each
// segment ("Nodes") and its webs ("Webs"); for a vertical section its
// external and internal curves. Beside it the section drawing window shows
// the current section enlarged and the whole rudder with the section
// levels; a node, web or level picked there becomes current here.
#pragma once

#include "SectionForm.h"

#include "kernel/HornEdits.h"

#include <optional>

class PreparedPictureView;
class QComboBox;
class QGridLayout;
class QLabel;
class QMenu;
class Valuna;

// The nodes page shows a vertical section's external curve, the webs page
// its internal curve.
class FM_HornSec : public SectionForm {
public:
    explicit FM_HornSec(QWidget* parent = nullptr);

    void RefreshControls() override;
    void PrepareToShow() override;

    // The Add Section button's menu.
    QMenu* AddSectionMenu() const { return ME_HornSectPopUp; }

private:
    QWidget* BuildGeneralData();
    QWidget* BuildSectionDataPage() override;
    QWidget* BuildNodesPage() override;
    QWidget* BuildWebsPage() override;
    void SetTabOrder();

    // ---- The general data
    void ShowGeneralData();
    void GeneralDataEdited(Valuna* box);

    // ---- The section list and the "Section Data" page
    void ShowSectionData(bool horizontal);
    void ShowSectionKind(bool horizontal);
    void SectionFieldEdited(QWidget* input);
    void ClearSectionData();
    void MakeSectionCurrent(Integer position) override;
    bool CopyCurrentSection() override;
    bool DeleteCurrentSection() override;
    void ShowFirstPage() override;
    void PageClicked(int page) override;
    void SectionAdded();

    // ---- The node and web tables
    Integer ElementCount(Page page) const override;
    Integer CurrentElement(Page page) const override;
    void MakeElementCurrent(Page page, Integer k) override;
    void ResetGrids() override;
    void StoreNodeRow(int row) override;
    void StoreWebRow(int row) override;
    // The current node (web) as its row shows it, when the row holds typing
    // not yet committed.
    std::optional<HornNodeValues> ShownNode() const;
    std::optional<HornWebValues> ShownWeb() const;
    void InsertOrDelete(Page page, bool insert) override;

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

    // Section data
    QComboBox* CB_Mat = nullptr;
    QGridLayout* locations_ = nullptr;
    QLabel* LB_XOrigin = nullptr;
    QLabel* LB_XOriginUnit = nullptr;
    Valuna* TX_XOrigin = nullptr;
    QLabel* LB_ZLoc = nullptr;
    Valuna* TX_ZLoc = nullptr;

    QLabel* Lab_NodesMark = nullptr;
    QLabel* Lab_WebsMark = nullptr;

    QMenu* ME_HornSectPopUp = nullptr;
};
