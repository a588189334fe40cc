// What the rudder-type and profile choosers share: their pictures, one of
// them framed as the chosen one, and their OK and Cancel buttons.
//
// A picture of a chooser is a prepared drawing in a box, with its caption
// below. The box shows a single-line border while the picture is
// the chosen one. A click on the box or its drawing, or Space while the
// picture has the focus, asks to choose it.
#pragma once

#include "graphics/pictures/PreparedPictures.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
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

// A dialog of pictures of which one is framed: the one a click framed
// last, or the one framed at load; SelPicture is 0 while none is.
class PictureChooser : public QDialog {
public:
    int SelPicture() const { return selPicture_; }
    PictureChoice* Picture(int picture) const { return pictures_.at(size_t(picture)); }

protected:
    PictureChooser(QWidget* parent, Qt::WindowFlags flags);

    // Makes the next picture, a child of parent; a click on it frames it.
    PictureChoice* AddPicture(pictures::PictureKind kind, int drawing, const QString& caption, QSize boxSize,
                              QWidget* parent);
    // Borders the picture and takes the border from the others.
    void Frame(int picture);
    // Adds "OK" (BT_Ok), which accepts the chooser, and "Cancel" (BT_Quit,
    // bold), which rejects it.
    void AddButtons(QBoxLayout* layout);

private:
    std::vector<PictureChoice*> pictures_;
    int selPicture_ = 0;
};
