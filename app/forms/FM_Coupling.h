// The stock coupling form, beside the picture of a cone coupling or the
// drawing of a horizontal flange coupling. The coupling type chooses the
// panel: the cone's type, key, materials and dimensions, or the pages
// "Flange" (material, geometry, locking key, welding and the contour nodes
// five at a time) and "Bolts" (material, diameter and the bolts, each by
// x, y or by radius and angle, five at a time), with the dialog that
// generates a circle of bolts. A node or bolt picked on the drawing becomes
// current here.
#pragma once

#include "InputForm.h"

#include "RecordTypes.h"
#include "kernel/CouplingEdits.h"

#include <array>
#include <optional>

class PagedGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class UC_Grid;
class Valuna;

class FM_Coupling : public InputForm {
public:
    enum Page : int { kFlangePage = 0, kBoltsPage = 1 };

    explicit FM_Coupling(QWidget* parent = nullptr);

    void RefreshControls() override;
    // Shown by the switching: the flange page, and the drawing window of
    // the coupling type.
    void PrepareToShow() override;
    std::optional<FixedPicture> ShownPicture() const override;
    void ShowPickedItem(ObjectKind kind, Integer index) override;

    // The flange and bolt controls from the project (none before the form
    // first shows a flange coupling).
    void RefreshFlangeControls();
    // Brings node (bolt) k onto its page of the table and focuses its row.
    void GetVisibleFlanCurNode(Integer k);
    void GetVisibleBoltCurNode(Integer k);
    // The key material list, open only for a cone whose type has a key;
    // the record is left as it is.
    void AffectConeKeyVals();

    // The tables of the flange pages; null until the form first shows a
    // flange coupling.
    PagedGrid* NodeGrid() const { return nodes_; }
    PagedGrid* BoltGrid() const { return bolts_; }

protected:
    // Tab after the welding list goes to the first node row, or to the
    // flange material when the table shows none.
    bool focusNextPrevChild(bool next) override;

private:
    void AddPanel(QWidget* panel);
    QGroupBox* BuildConePanel();
    QTabWidget* BuildFlangePages();
    QWidget* BuildFlangePage();
    QWidget* BuildBoltsPage();
    QToolButton* NewInfoButton(const QString& name, const QString& text);

    // The cone panel for a cone coupling, the flange pages for a horizontal
    // flange; each made when it is first shown.
    void ShowPanelOfType();
    void RefreshConeControls();
    void RefreshNodeTable();
    void RefreshBoltTable();
    void FillMaterialLists();
    void RefreshAndRedraw();

    // ---- Edits
    void ConeDimensionChanged(ConeDimension which);
    void ConeTypeChosen();
    void ConeMaterialChosen();
    void KeyMaterialChosen();
    void CouplingMaterialChosen(const QComboBox* list);
    void GeometryChosen();
    void LockKeyChosen();
    void WeldingChosen();
    void FlangeDiameterChanged();
    void BoltDiameterChanged();
    void PageChanged(int page);
    void StoreNodeRow(int row);
    void AddOrDeleteNode(bool add);
    std::optional<TY_PointUV> ShownNode() const;
    void StoreBoltRow(int row, bool formChosen);
    void AddOrDeleteBolt(bool add);
    std::optional<BoltEntry> ShownBolt() const;
    void OpenBoltWizard();

    // The cone panel.
    QGroupBox* FR_Coupl_Geo = nullptr;
    QComboBox* CB_ConeGeo_CSR = nullptr;
    QComboBox* CB_KeyMat = nullptr;
    QComboBox* CB_ConeMat = nullptr;
    std::array<Valuna*, kConeDimensions> FTX_ConeGeo{};
    // The caption and unit of ts, ti and lc, shown by rule set.
    std::array<QWidget*, 3> tsRow_{};
    std::array<QWidget*, 3> tiRow_{};
    std::array<QWidget*, 3> lcRow_{};
    QToolButton* PIC_dU_Info = nullptr;
    QToolButton* PIC_dE_Info = nullptr;

    // The flange pages.
    QTabWidget* SSTabFlange = nullptr;
    QComboBox* CB_FlangeMat = nullptr;
    QComboBox* CB_Geo = nullptr;
    QComboBox* CB_FlanLocKey = nullptr;
    Valuna* FTX_Dia = nullptr;
    QComboBox* CB_FlWeld = nullptr;
    PagedGrid* nodes_ = nullptr;
    QPushButton* BT_CircWizard = nullptr;
    QComboBox* CB_BoltMat = nullptr;
    Valuna* FTX_BoltDia = nullptr;
    PagedGrid* bolts_ = nullptr;
};
