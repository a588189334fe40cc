// FM_Cartouche, the dialog of a drawing's printing: the printer, a preview
// of the blade and the boxes of what the drawing shows, ended by
// "Next  >>". It keeps its own drawing options, PrintTraceInfo; the
// screen's options stay as they are.
//
// No command of the program opens it: the drawings print inside the data
// report.
#pragma once

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The options of the printed drawing from the screen's: the default style,
// the screen colours, with the stiffeners and levels in the colour of the
// screen's dimension lines (entry 8) and the bolts in that of its entry 10.
void StartPrintTraceInfo(TY_TraceInfo& print, const TY_TraceInfo& screen);

// What the drawing shows, as the dialog lists it: "X axis and Stock - ",
// " Nodes -", " Nodes numbers -", " Stiffeners -", " Stiffeners numbers -",
// " Plates -" for each flag set, in this order; empty when none is.
QString ViewOptionsText(const TY_TraceInfo& options);

class FM_Cartouche : public QDialog {
public:
    enum class Answer { Cancel, Ok };

    // The project is the one whose blade the preview draws.
    explicit FM_Cartouche(const TY_Rudder& project, QWidget* parent = nullptr);

    Answer answer() const { return answer_; }
    // The preview as last drawn.
    QImage PreviewImage() const;

    // "Next  >>": the printer chosen becomes the current one, the answer
    // Ok, and the dialog hides.
    void Next();

private:
    void ViewOptionClicked();
    std::array<bool, 6> Ticked() const;
    void DrawPreview();

    const TY_Rudder& project_;
    Answer answer_ = Answer::Cancel;
    QComboBox* printer_ = nullptr;
    QLineEdit* optionsText_ = nullptr;
    QLabel* preview_ = nullptr;
    std::array<QCheckBox*, 6> views_ = {};
};
