// Placing a picture in a box: as large as it can be, wholly inside,
// keeping its proportions, centred.
#pragma once

#include <QRectF>
#include <QSizeF>

// The rectangle, in the container's coordinates, that a picture of the
// given size takes when it is fitted into heightFraction × widthFraction of
// the container: wholly inside that part, with the picture's aspect ratio,
// centred in the container. Empty when the picture or the container has no
// area.
QRectF FittedPictureRect(const QSizeF& picture, const QSizeF& container, double heightFraction,
                         double widthFraction);
