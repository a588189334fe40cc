// The stock form: the stock axis and material, the lower (or only) and the
// upper stock bearing, the bearing material and the cone coupling's level.
// It stands beside the blade drawing, which is redrawn after each stored
// change of a level, diameter, height or the axis.
#pragma once

#include "InputForm.h"

#include "kernel/StockEdits.h"

#include <array>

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
    void BuildBearingFrame(QGroupBox* frame, std::array<Valuna*, 4>& boxes, const char* name, int level);
    // The controls' values, read whole (hidden frames included).
    StockValues ReadStockData() const;
    // Stores the form as one undo step and refills it.
    void StoreStockData();
    void BoxChanged();
    void ListClicked();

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
