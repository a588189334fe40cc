// The direct calculation wizard: a small modal dialog that takes one value
// of the beam model from its source. Its first row chooses a section (blade,
// horn or solepiece sections) or gives a diameter; the value the source
// gives is shown below, and "Keep link" keeps the value following its
// source. OK stores what the dialog shows as one undo step; a value that
// no rudder can have is refused with a message and the dialog stays open.
// Cancel and Escape close without a change. Enter presses no button: it
// only commits the diameter, and in the section list it must not take the
// section the arrow keys have just passed over.
#pragma once

#include "kernel/DCLinkEdits.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class Valuna;

class FM_DirectCalc_Particular : public QDialog {
public:
    FM_DirectCalc_Particular(DCLinkKind kind, QWidget* parent = nullptr);

private:
    // Fills the dialog from the project for its kind.
    void RefreshControls();
    // The value of the choice into the value box (and the diameter the
    // source gives into the diameter box).
    void ShowLinkedValue();
    void ShowLinkedValue(const DCLinkedValue& linked);
    void SectionChosen(int index);
    void LinkToggled(bool keep);
    void DiameterChanged();
    void Ok();

    DCLinkKind kind_;
    DCLinkChoice chosen_;
    Single value_ = 0;
    bool diameterRefused_ = false;  // the last diameter committed was refused

    QLabel* LB_Sec = nullptr;
    QComboBox* CB_Sec = nullptr;
    QLabel* LB_d = nullptr;
    Valuna* TX_d = nullptr;
    QLabel* LB_dUnit = nullptr;
    QLabel* LB_Inertie = nullptr;
    Valuna* TX_Inertie = nullptr;
    QLabel* LB_InertieUnit = nullptr;
    QCheckBox* OP_Link = nullptr;
    QLabel* LB_Note = nullptr;
};
