// The shaft dialog: the four dimensions of the rudder shaft (diameter d, a,
// b and l) beside a drawing of the shaft. Each committed value is stored at
// once as one undo step; OK and Cancel only close the dialog.
#pragma once

#include "kernel/ShaftEdits.h"

#include <QDialog>

#include <array>

class Valuna;

class FM_Shaft : public QDialog {
public:
    explicit FM_Shaft(QWidget* parent = nullptr);

    // Puts the project's shaft values into the boxes.
    void RefreshControls();

private:
    void BoxChanged(ShaftNumber number);
    void Ok();

    std::array<Valuna*, 4> boxes_{};  // TX_d, TX_a, TX_b, TX_l
};
