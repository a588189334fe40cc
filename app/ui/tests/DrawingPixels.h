// Where a point of a drawing lies in its picture, for the tests that point
// and click at items on the drawing windows.
#pragma once

#include "graphics/ViewPicture.h"

#include <QPointF>

// The position in the picture (pixels) of a point of the drawing (m).
inline QPointF PixelOf(const ViewPicture& picture, Single x, Single y)
{
    const UserScale s = picture.Scale();
    return {(x - s.ScaleLeft) / s.ScaleWidth * picture.Size().width(),
            (y - s.ScaleTop) / s.ScaleHeight * picture.Size().height()};
}
