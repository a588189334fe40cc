// The status panel along the bottom of the main window: the coordinates and
// the name of the object under the mouse (written by the drawing windows),
// the progress text and the error list.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

class StatusPanel : public QWidget {
public:
    explicit StatusPanel(QWidget* parent = nullptr);

    // The error list keeps this many lines, dropping the oldest.
    static constexpr int kMaxErrorLines = 40;

    // Appends a line (carriage returns shown as blanks) and selects it.
    void PostErrorLine(const QString& text);
    void ClearErrorList();
    // Shows the text followed by "..."; an empty text clears it. Returns
    // true when the shown text changed.
    bool ShowStatusText(const QString& text);
    // The pointer's coordinates over a drawing, and the name of the item
    // under it; a label is written only when its text changes.
    void ShowPointerPosition(const QString& text);
    void ShowObjectName(const QString& text);

    QComboBox* ErrorList() const { return errorList_; }
    QLabel* ProgressLabel() const { return progress_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* coordinates_;
    QLabel* objectName_;
    QLabel* progress_;
    QComboBox* errorList_;
};
