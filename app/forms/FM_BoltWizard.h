// The "Circular Bolts Arrangement" dialog behind the coupling form's bolts
// page: the number of bolts, the angle of the first one and the diameter
// of their circle. It opens with the values of the bolts as they are (the
// angle and diameter empty when they lie on no circle). A value its field
// does not take is refused as its box delivers it, and the box shows the
// value before; OK replaces every bolt by the circle typed, or refuses
// values that give none with a message and stays open. Only OK changes the
// project. A box left as it was shown gives the value it was filled from,
// not its rounded text.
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
    // The boxes in the order of the values (count, start angle, diameter).
    std::array<Valuna*, 3> Boxes() const;
    void FillBoltWizard();
    // The value a box stands for: the one it was filled from while it shows
    // that still, else the number typed.
    Single ValueOf(size_t k) const;
    // Refuses a committed value its field does not take.
    void BoxChanged(size_t k);
    void Ok();

    Valuna* FTX_BoltsNb = nullptr;
    Valuna* FTX_StartAng = nullptr;
    Valuna* FTX_ArrDia = nullptr;
    QPushButton* BT_Ok = nullptr;
    QPushButton* BT_Cancel = nullptr;
    // The values the dialog opened with, and the texts that showed them; the
    // texts each box last held that its field took.
    BoltCircleValues opened_;
    std::array<QString, 3> shown_;
    std::array<QString, 3> taken_;
    // A value was refused as OK committed it: the dialog stays open.
    bool refused_ = false;
};
