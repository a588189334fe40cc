// The modal window "Direct Calculation Curves": the beam sketch and the
// load, bending-moment and shear curves of the governing beam model of the
// last stock computation, their maxima, and the three values at a location
// that the user types, clicks in a picture or steps with Up and Down (the
// buttons or the arrow keys, held). Print puts the four pictures on one
// landscape page. The window only reads the project, the results and the
// beam model; it writes nothing back.
#pragma once

#include "graphics/CurveData.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;
class Valuna;

class FM_Curves : public QDialog {
public:
    explicit FM_Curves(QWidget* parent = nullptr);

    const CurveState& State() const { return state_; }

    // Draws the pictures again and shows the values at the location.
    void RefreshControls();

    // The print dialog, then the curves page on the chosen printer or PDF
    // file; Cancel prints nothing.
    void PrintCurves();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void ShowRangeAndMaxima();
    // Rudder types without a beam model: no moment or shear to show, the
    // load spread over the blade, nothing to print.
    void ShowWithoutBeamModel();
    void ShowValuesAtZ();
    void LocationTyped();
    // A click at the device y of a picture.
    void PictureClicked(CurveKind kind, double y);
    // Holding Up or Down: one step now, then one on each tick of the timer
    // until the button or key is let go or the end is reached.
    void StartStepping(StepDirection direction);
    void StopStepping(StepDirection direction);
    void StepOnce();
    void EnableStepping(bool enabled);
    QPushButton* StepButton(StepDirection direction) const;

    CurveState state_;
    std::array<QWidget*, 4> pictures_{};
    QLabel* zUp_ = nullptr;
    QLabel* zLow_ = nullptr;
    QLineEdit* maxLoad_ = nullptr;
    QLineEdit* maxMoment_ = nullptr;
    QLineEdit* maxShear_ = nullptr;
    QLabel* maxMomentCaption_ = nullptr;
    QLabel* maxShearCaption_ = nullptr;
    Valuna* location_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    QLineEdit* loadAtZ_ = nullptr;
    QLineEdit* momentAtZ_ = nullptr;
    QLineEdit* shearAtZ_ = nullptr;
    QPushButton* print_ = nullptr;
    QTimer* stepTimer_ = nullptr;
    bool upHeld_ = false;
    bool downHeld_ = false;
};
