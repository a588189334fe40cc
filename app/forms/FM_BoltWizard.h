// The "Circular Bolts Arrangement" dialog behind the coupling form's bolts
// page: the number of bolts, the angle of the first one and the diameter
// of their circle, each stored as soon as it is committed (so the dialog
// shows them again next time); OK replaces every bolt by that circle.
#pragma once

#include <QDialog>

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
    void ValueChanged(Valuna* box);
    void Ok();

    Valuna* FTX_BoltsNb = nullptr;
    Valuna* FTX_StartAng = nullptr;
    Valuna* FTX_ArrDia = nullptr;
    QPushButton* BT_Ok = nullptr;
    QPushButton* BT_Cancel = nullptr;
};
