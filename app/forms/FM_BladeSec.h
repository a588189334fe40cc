// The blade section form: the list of the blade's horizontal sections, and
// for the current one its name, location and level ("Section Data"), its
// contour nodes with the thickness and symmetry of each segment ("Nodes")
// and its webs with their hole breadths ("Webs"). Beside it the section
// drawing window shows the current section enlarged and the whole rudder
// with the section levels; a node, web or level picked there becomes
// current here.
#pragma once

#include "SectionForm.h"

#include "kernel/BladeSectionEdits.h"

#include <optional>

class QComboBox;
class QLabel;
class Valuna;

class FM_BladeSec : public SectionForm {
public:
    explicit FM_BladeSec(QWidget* parent = nullptr);

    void RefreshControls() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildSectionDataPage() override;
    QWidget* BuildNodesPage() override;
    QWidget* BuildWebsPage() override;

    // ---- The section list and the "Section Data" page
    // The locations the rules offer, and the one the section holds.
    void FillLocationList(Long held);
    void ShowSectionData();
    // Stores the one field the edited control shows: an edit leaves the
    // other fields as they are (a level with more decimals than the box
    // shows keeps them).
    void StoreSectionData(const QWidget* edited);
    void ClearSectionList();
    void ClearSectionData();
    void MakeSectionCurrent(Integer i) override;
    bool CopyCurrentSection() override;
    bool DeleteCurrentSection() override;
    void ShowFirstPage() override;
    void PageClicked(int page) override;
    void AddSecClicked();
    void HeaderEdited(const QWidget* edited);

    // ---- The node and web tables
    Integer ElementCount(Page page) const override;
    Integer CurrentElement(Page page) const override;
    void MakeElementCurrent(Page page, Integer k) override;
    void ResetGrids() override;
    void RefreshNodesPage();
    void RefreshWebsPage();
    void ShowSegmentInfo();
    void HideSegmentInfo();
    void ShowHoleBreadth();
    void StoreNodeRow(int row) override;
    void StoreWebRow(int row) override;
    void StoreSymmetry();
    void StoreHoleBreadth();
    // The current node (web) as its row shows it, when the row holds typing
    // not yet committed.
    std::optional<SectionNodeValues> ShownNode() const;
    std::optional<SectionWebValues> ShownWeb() const;
    void InsertOrDelete(Page page, bool insert) override;

    QComboBox* CB_Loc = nullptr;
    Valuna* TX_Z = nullptr;
    QLabel* Lab_Help = nullptr;

    QLabel* Lab_SegTitle1 = nullptr;
    QLabel* Lab_SegTitle2 = nullptr;
    QLabel* Lab_PrevNodeNb = nullptr;
    QLabel* Lab_SegTitle3 = nullptr;
    QLabel* Lab_CurNodeNb = nullptr;
    QComboBox* CB_Sym = nullptr;

    Valuna* TX_WH = nullptr;
};
