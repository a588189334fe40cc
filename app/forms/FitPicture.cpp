/*
 * Fits the picture using the container's size alone, then shifts the result by the contents
 * rectangle's corner to get the container's own coordinates.
 */
#include "forms/FitPicture.h"

#include "graphics/PictureFit.h"

#include <QWidget>

void FitPictureInBox(QWidget* container, QWidget* pictureBox, QSizeF pictureSize, double heightFraction,
                     double widthFraction)
{
    const QRect inside = container->contentsRect();
    const QRectF place = FittedPictureRect(pictureSize, inside.size(), heightFraction, widthFraction);
    if (place.isEmpty())
        return;
    pictureBox->setGeometry(place.translated(inside.topLeft()).toRect());
}
