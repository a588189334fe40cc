// The direct-calculation data form: the beam model of the rudder type, one
// group per span or support, with the span's length (derived from the
// levels, or typed for the solepiece) and the inertia, spring or horn
// factor it carries, each with a button that opens the link wizard. The
// spade rudder adds its positions C1 and C2; rudder types 1 and 3, which
// are computed by approximate formulae, show those formulae. The drawing of
// the beam model stands beside the form.
#pragma once

#include "InputForm.h"

#include "kernel/DCDataEdits.h"
#include "kernel/DCModelRows.h"

#include <vector>

class QLabel;
class QVBoxLayout;
class Valuna;

class FM_DirectCal : public InputForm {
public:
    explicit FM_DirectCal(QWidget* parent = nullptr);

    void RefreshControls() override;
    std::optional<FixedPicture> ShownPicture() const override;

private:
    struct RowControls {
        DCModelRow row;
        QLabel* length = nullptr;       // a derived length
        Valuna* typedLength = nullptr;  // a typed length
        Valuna* value = nullptr;
        QLabel* outOfDate = nullptr;    // shown while the value is not what its source gives
    };

    // The frame of the rudder type, made again when the type has changed.
    void BuildFrame(Long rudderType);
    QWidget* NewModelFrame(Long rudderType);
    QWidget* NewFormulaFrame(Long rudderType);
    void AddRow(QWidget* group, const DCModelRow& row);
    void AddSpadePositions(QWidget* group);
    Valuna* NewInputBox(QWidget* parent, const ValueField& field, const DCInput& input);
    // Shows the project's data, with the lengths the levels give, and which
    // linked values are out of date.
    void FillFrame(const TY_DCData& dc, const std::vector<DCLinkKind>& outOfDate);
    void RefreshLengthColors();
    void StoreInput(const DCInput& input, const Valuna* box);
    void OpenLinkWizard(DCLinkKind kind);

    QVBoxLayout* layout_ = nullptr;
    QWidget* frame_ = nullptr;
    Long frameType_ = -1;
    std::vector<RowControls> rows_;
    Valuna* TX_C1 = nullptr;
    Valuna* TX_C2 = nullptr;
};
