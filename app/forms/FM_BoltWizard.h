// The "Circular Bolts Arrangement" dialog behind the coupling form's bolts
// page: the number of bolts, the angle of the first one and the diameter
// of their circle. It opens with the values of the bolts as they are (the
// angle and diameter empty when they lie on no circle); OK replaces every
// bolt by the circle typed, or refuses values that give none with a
// message and stays open. Only OK changes the project. A box left as it
// was shown gives the value it was filled from, not its rounded text.
#pragma once

#include "kernel/CouplingEdits.h"

#include <QDialog>
#include <QString>

#include <array>

class QPushButton;
class Valuna;

class FM_BoltWizard : public QDialog {
    Q_OBJECT

public:
    explicit FM_BoltWizard(QWidget* parent = nullptr);

    Valuna* BoltCountBox() const { return FTX_BoltsNb; }
    Valuna* StartAngleBox() const { return FTX_StartAng; }
    Valuna* DiameterBox() const { return FTX_ArrDia; }
    QPushButton* OkButton() const { return BT_Ok; }
    QPushButton* CancelButton() const { return BT_Cancel; }

private:
    void FillBoltWizard();
    void Ok();

    Valuna* FTX_BoltsNb = nullptr;
    Valuna* FTX_StartAng = nullptr;
    Valuna* FTX_ArrDia = nullptr;
    QPushButton* BT_Ok = nullptr;
    QPushButton* BT_Cancel = nullptr;
    // The values the dialog opened with, and the texts that showed them.
    BoltCircleValues opened_;
    std::array<QString, 3> shown_;
};
