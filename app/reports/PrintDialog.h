// The print dialog FM_Print: the items to print, and on two tabs the
// printer (or a PDF file and its paper), start page, margins, fonts, user
// and organisation. The caller fills the item list, sets the caption and shows
// the dialog modally; Ok, Preview and Cancel close it and leave their
// answer, the ticked items and the settings read back.
#pragma once

#include "PrinterChoice.h"

#include "core/PrintSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FM_Print : public QDialog {
public:
    enum class Answer { Cancel, Ok, Preview };

    FM_Print(TY_PrintSettings& settings, QWidget* parent = nullptr);

    // Adds an entry to the item list, not ticked.
    void AddItem(const QString& name, int item);
    // The settings (and the current printer) into the controls.
    void FillControls();
    // The controls into the settings and the current printer: the ticked
    // items into PrintItems. False, with a message naming the box and the
    // focus in it, when a number box holds no number in its range or the
    // pages do not fit the paper at the font size; nothing is then read.
    bool GetControls();
    Answer answer() const { return answer_; }

    // The buttons' work (the buttons call them).
    void Ok();
    void Preview();
    void Cancel();

private:
    QWidget* CreateItemPanel();
    QWidget* CreateOptionsTab();
    QWidget* CreateMiscellaneousTab();
    void TickAll(bool ticked);
    void PrinterChosen();
    void BrowsePdfFile();
    // The printer, or the PDF file and its paper, the controls name.
    PrinterChoice ChosenPrinter() const;
    // The pages fit the printable width of the chosen printer's paper at the
    // font size with the left margin; else a message giving the largest size
    // that fits, and the focus in the size box.
    bool FontSizeFits(int size, double leftMargin);
    bool AnyItemTicked() const;
    // The controls read back with at least one item ticked; else the
    // message and false.
    bool ReadChoice();
    // The margin checks of Ok; false when the user goes back to the dialog.
    bool MarginsAccepted();
    // The PDF file can be written (and may be replaced); false keeps the
    // dialog open.
    bool PdfFileAccepted();
    void Close(Answer answer);

    TY_PrintSettings& settings_;
    Answer answer_ = Answer::Cancel;
    QListWidget* items_ = nullptr;
    QComboBox* printer_ = nullptr;
    QLineEdit* pdfFile_ = nullptr;
    QPushButton* browse_ = nullptr;
    QComboBox* paper_ = nullptr;
    QLineEdit* startPage_ = nullptr;
    QLineEdit* margins_[3] = {};
    QComboBox* font_ = nullptr;
    QLineEdit* fontSize_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* organisation_ = nullptr;
    QComboBox* symbolFont_ = nullptr;
};
