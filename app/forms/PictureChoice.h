// One picture of a picture chooser: a prepared drawing in a box, with its
// caption below. The box shows a single-line border while the picture is
// the chosen one. A click on the box or its drawing, or Space while the
// picture has the focus, asks to choose it.
#pragma once

#include "graphics/pictures/PreparedPictures.h"

#include <QWidget>

#include <functional>
#include <span>

class QBoxLayout;
class QDialog;
class QFrame;
class QLabel;

class PictureChoice : public QWidget {
public:
    // The drawing is fitted into 0.95 of a box of boxSize, centred.
    PictureChoice(pictures::PictureKind kind, int drawing, const QString& caption, QSize boxSize,
                  QWidget* parent = nullptr);

    void SetChosen(bool chosen);
    bool IsChosen() const { return chosen_; }
    QString Caption() const;
    // The box holding the drawing (its border marks the choice).
    QFrame* Box() const { return box_; }
    // The drawing shown.
    int Drawing() const { return drawing_; }

    void OnChosen(std::function<void()> chosen) { onChosen_ = std::move(chosen); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int drawing_;
    QFrame* box_ = nullptr;
    QLabel* caption_ = nullptr;
    bool chosen_ = false;
    std::function<void()> onChosen_;
};

// Borders the chosen picture and takes the border from the others.
void FrameChosenPicture(std::span<PictureChoice* const> pictures, int chosen);

// Adds a chooser's buttons to the layout: "OK" (BT_Ok) accepts the chooser,
// "Cancel" (BT_Quit, bold) rejects it.
void AddChooserButtons(QDialog* chooser, QBoxLayout* layout);
