// The pintle form: for each pintle of the rudder type (up to three, from
// the top), the cone coupling that holds it in its gudgeon on the first
// page, and its material, bearing and gudgeon material on the second. The
// cone coupling's inputs follow the rule set: tS under the CSR rules, ti and
// lc under the others. The pintle arrangement of the rudder type is drawn
// beside the form.
#pragma once

#include "InputForm.h"

#include "kernel/PintleEdits.h"

#include <array>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QTabWidget;
class Valuna;

class FM_Pintle : public InputForm {
public:
    explicit FM_Pintle(QWidget* parent = nullptr);

    void RefreshControls() override;
    void PrepareToShow() override;
    std::optional<FixedPicture> ShownPicture() const override;

private:
    // The cone coupling of one pintle (first page).
    struct ConeFrame {
        QGroupBox* frame = nullptr;
        QGridLayout* grid = nullptr;
        Valuna* dU = nullptr;
        Valuna* tS = nullptr;
        Valuna* ti = nullptr;
        Valuna* d0 = nullptr;
        Valuna* dG = nullptr;
        Valuna* lc = nullptr;
        Valuna* dOuter = nullptr;
    };
    // The materials and bearing of one pintle (second page).
    struct GeneralFrame {
        QGroupBox* frame = nullptr;
        QComboBox* PintMat = nullptr;
        Valuna* hm = nullptr;
        QComboBox* BearMat = nullptr;
        QComboBox* GudgMat = nullptr;
    };

    void BuildConeFrame(int k, QWidget* page);
    void BuildGeneralFrame(int k, QWidget* page);
    // The box of a size of pintle k + 1, its caption after a symbol " =".
    Valuna* AddSize(int k, QGridLayout* grid, PintleNumber number, bool symbol = true);
    void FillPintle(int k);
    // After an edit, stored or refused: refills the form.
    void AfterEdit(bool stored);

    QTabWidget* SSTabPint = nullptr;
    std::array<ConeFrame, 3> cone_{};
    std::array<GeneralFrame, 3> general_{};
};
