// The blade stiffening form: the blade material, and on two pages the
// stiffeners (a paged table of orientation, position and angle) and the
// plates the stiffeners cut the blade into, each with two reinforcement
// choices, set for one plate or for several selected at once.
//
// The blade drawing beside it reads the page shown: the stiffeners with
// their numbers on the first, the plates with the current or selected ones
// highlighted on the second. A stiffener or plate picked on the drawing
// becomes current here.
#pragma once

#include "InputForm.h"

#include "RecordTypes.h"
#include "kernel/PlateEdits.h"
#include "kernel/StiffenerEdits.h"

#include <array>
#include <optional>
#include <vector>

class PagedGrid;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class Valuna;

class FM_Stiff : public InputForm {
public:
    enum Page : int { kStiffeningPage = 0, kScantlingPage = 1 };

    explicit FM_Stiff(QWidget* parent = nullptr);

    void RefreshControls() override;
    // Shown by the switching: the stiffeners' page, stiffener 1 on the
    // first page of the table.
    void PrepareToShow() override;
    Integer PickPage() const override;
    void ShowPickedItem(ObjectKind kind, Integer index) override;

    // Makes stiffener k current, brings it onto the page and focuses its row.
    void GetVisibleCurStiff(Integer k);
    // Makes plate k current and selects its item alone.
    void GetVisibleCurEPP(Integer k);

    PagedGrid* Grid() const { return grid_; }

private:
    void BuildStiffeningPage(QWidget* page);
    void BuildScantlingPage(QWidget* page);
    // The frame of the first (0) or the second (1) reinforcement.
    QWidget* BuildReinforcementFrame(int which);

    void PageChanged(int page);
    // The first page chosen: stiffener 1 current, the table at its top.
    void BackToFirstStiffener();
    // The second page opened: the plates rebuilt when out of date, the list
    // filled, plate 1 selected.
    void OpenScantling();

    void RefreshPlateInputs();
    void ShowPlateInputs(const PlateInputs& inputs);
    void RefreshPlateSteps();
    // Refills the plate list when it no longer holds one item per plate.
    void KeepPlateListInStep();
    void FillPlateList();
    void SelectPlateItem(Integer plate);
    std::vector<Integer> SelectedItems() const;

    // ---- Edits
    void MaterialChosen();
    void StoreStiffenerRow(int row, bool listChosen);
    std::optional<StiffenerValues> ShownStiffener() const;
    void AddOrDelete(bool add);
    void PlateSelectionChanged();
    void StepPlate(int step);
    // A reinforcement input (0 first, 1 second choice) changed: its list
    // or its thickness box.
    void PlateInputChanged(int which, bool list);
    PlateInputs ReadPlateInput(int which, bool list) const;
    void RefreshAndRedraw();

    QComboBox* CB_BMat = nullptr;
    QTabWidget* SSTab1 = nullptr;
    int shownPage_ = kStiffeningPage;
    PagedGrid* grid_ = nullptr;

    QListWidget* LI_EPP = nullptr;
    std::array<QPushButton*, 2> BT_IEPP{};
    std::array<QComboBox*, 2> CB_Reinf{};
    std::array<Valuna*, 2> TX_thick{};
    QLabel* notice_ = nullptr;
};
