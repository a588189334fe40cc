// The program's widget style: the platform's own, with the program's own
// message icons (MessageIcons.h), which a message box shows without
// searching the desktop's icon theme, and two savings.
// - The icons of a tool bar's extension button are fetched only when first
//   drawn. The platform style reads them from image files, which makes Qt
//   load every image-format plugin at the first tool bar built; the button
//   shows only when a bar does not fit, so the start of the program need not
//   pay for it.
// - Under Qt's own style (Fusion) a line edit's frame is drawn once for each
//   size, state and palette and kept as an image. Fusion strokes each frame
//   as a smoothed rounded outline, the dearest part of a form's paint: a
//   window resized beside a form of twenty-nine boxes spent a fifth of its
//   time on them. Other styles may animate their frames, so theirs are
//   always drawn.
#pragma once

#include <QProxyStyle>

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // Whether frames are drawn from kept images on this painter: under
    // Fusion, and only unscaled, so that a scaled print of a widget stays
    // sharp.
    bool DrawsFramesAsImages(const QPainter& painter) const;
};
