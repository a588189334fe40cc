// Sizing a prepared picture inside a form or a box: as large as fits in the
// given fractions of the container's height and width, wholly inside,
// keeping the picture's proportions, centred in the container.
#pragma once

#include <QSizeF>

class QWidget;

// Places the picture box (a child of the container) for a picture of
// pictureSize; a picture or a container without area leaves it where it is.
void FitPictureInBox(QWidget* container, QWidget* pictureBox, QSizeF pictureSize, double heightFraction,
                     double widthFraction);

// The same with a form as the container.
inline void FitPictureInForm(QWidget* form, QWidget* pictureBox, QSizeF pictureSize, double heightFraction,
                             double widthFraction)
{
    FitPictureInBox(form, pictureBox, pictureSize, heightFraction, widthFraction);
}
