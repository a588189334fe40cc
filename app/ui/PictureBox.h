// A picture of a drawing window: it shows the last drawing of its
// ViewPicture and reports the pointer in the picture's user coordinates
// (metres once a drawing has been fitted into it).
//
// A drawing is asked for (the window's RefreshGraphic, or a resize) and made
// once, when the box is next painted, at the size the layout has then given
// it; a reader of the picture (a pick, a test) has it made first. A repaint
// by the system with nothing asked for only shows the image again.
#pragma once

#include "graphics/ViewPicture.h"

#include <QWidget>

#include <functional>

class PictureBox : public QWidget {
public:
    // draw makes a drawing into the picture, at the picture's size.
    PictureBox(const QString& name, std::function<void(ViewPicture&)> draw, QWidget* parent = nullptr);

    // The picture with its last drawing, made first when one was asked for.
    ViewPicture& Picture();
    // Asks for a new drawing.
    void Redraw();
    // How many drawings the box has made.
    int DrawingsMade() const { return drawingsMade_; }

    // Called with the pointer's position in user coordinates.
    std::function<void(QPointF)> onPointerMoved;
    std::function<void(QPointF)> onPressed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ViewPicture picture_;
    std::function<void(ViewPicture&)> draw_;
    bool drawingAsked_ = false;
    int drawingsMade_ = 0;
};
