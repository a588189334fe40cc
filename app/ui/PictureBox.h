// A picture of a drawing window: it shows the last drawing of its
// ViewPicture and reports the pointer in the picture's user coordinates
// (metres once a drawing has been fitted into it).
//
// The drawing is made when the program asks (the window's RefreshGraphic,
// or a resize); a repaint by the system only shows the image again.
#pragma once

#include "graphics/ViewPicture.h"

#include <QWidget>

#include <functional>

class PictureBox : public QWidget {
public:
    PictureBox(const QString& name, QWidget* parent = nullptr);

    ViewPicture& Picture() { return picture_; }

    // Called with the pointer's position in user coordinates.
    std::function<void(QPointF)> onPointerMoved;
    std::function<void(QPointF)> onPressed;
    // Called after the picture took its new size, to draw it again.
    std::function<void()> onResized;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ViewPicture picture_;
};
