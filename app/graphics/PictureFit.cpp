/*
 * Tries the full width of the allowed part first and falls back to its full height, so one side
 * always fills it.
 */
#include "PictureFit.h"

QRectF FittedPictureRect(const QSizeF& picture, const QSizeF& container, double heightFraction,
                         double widthFraction)
{
    // Rules out a zero height or aspect as divisor below.
    if (picture.isEmpty() || container.isEmpty() || heightFraction <= 0 || widthFraction <= 0)
        return {};
    const double boxWidth = container.width() * widthFraction;
    const double boxHeight = container.height() * heightFraction;
    const double aspect = picture.width() / picture.height();
    // A 200 × 100 picture in 100 × 100, height fraction 0.4, width fraction 1: 50 high exceeds 40,
    // giving 80 × 40 at (10, 30).
    double width = boxWidth;
    double height = boxWidth / aspect;
    if (height > boxHeight) {  // the box is too low for the full width
        height = boxHeight;
        width = boxHeight * aspect;
    }
    return {(container.width() - width) / 2, (container.height() - height) / 2, width, height};
}
