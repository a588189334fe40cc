// The stock form: the stock axis and material, the lower (or only) and the
// upper stock bearing, the bearing material and the cone coupling's level.
// It stands beside the blade drawing, which is redrawn after each stored
// change of a level, diameter, height or the axis.
#pragma once

#include "InputForm.h"

#include "kernel/StockEdits.h"

#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class Valuna;

class FM_Stock : public InputForm {
public:
    explicit FM_Stock(QWidget* parent = nullptr);

    void RefreshControls() override;

private:
    // A numeric box and the number it shows.
    struct NumberBox {
        Valuna* box;
        StockNumber number;
        int bearing;
    };

    // The frame of bearing 1 (the lower, or only) or 2 (the upper).
    void BuildBearingFrame(QGroupBox* frame, std::array<Valuna*, 4>& boxes, int level);
    // Every numeric box with its number, for the fill and the store alike.
    std::vector<NumberBox> NumberBoxes() const;
    // Refills the form after an edit, letting pending events through first
    // when the edit was stored.
    void AfterEdit(bool stored);
    void BoxChanged(const NumberBox& changed);
    void ListClicked(QComboBox* list);

    Valuna* TX_X = nullptr;
    QComboBox* CB_SMat = nullptr;
    QGroupBox* FR_LowBear = nullptr;
    std::array<Valuna*, 4> TX_BLow{};
    QLabel* lowLevelCaption_ = nullptr;
    QLabel* LB_Coment = nullptr;
    QGroupBox* FR_UpBear = nullptr;
    std::array<Valuna*, 4> TX_BUp{};
    QComboBox* CB_BMat = nullptr;
    QGroupBox* FR_StckCC_CSR = nullptr;
    Valuna* TX_StckCC = nullptr;
    // Opens the shaft dialog; never shown, as the shaft is not in use.
    QPushButton* BT_Shaft = nullptr;
};
