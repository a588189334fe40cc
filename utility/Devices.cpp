/*
 * Reports colour counts and list item heights, and recolours pixels in memory. ReplaceColour
 * converts both colours to QRgb once, and ReplaceInImage then changes an image in place or a
 * pixmap's copy, which is put back afterwards.
 */
#include "Devices.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPaintDevice>
#include <QPixmap>

#include <algorithm>

namespace tamsil::devices {

namespace {

QRgb RgbOf(int32_t colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void ReplaceInImage(QImage& image, int32_t width, int32_t height, QRgb from, QRgb to)
{
    // For indexed images setPixel expects a table index, not a colour, so these and shallower ones
    // become ARGB32 first. The caller's QImage keeps that format.
    if (image.format() == QImage::Format_Indexed8 || image.depth() < 8)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // Clamping keeps the loops inside the image; a negative size leaves them empty.
    const int columns = std::min<int>(width, image.width());
    const int rows = std::min<int>(height, image.height());
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y) {
            const QRgb pixel = image.pixel(x, y);
            // Alpha is left out of the comparison and carried over from the old pixel.
            if ((pixel & RGB_MASK) == (from & RGB_MASK))
                image.setPixel(x, y, (to & RGB_MASK) | (pixel & ~RGB_MASK));
        }
}

}  // namespace

int32_t NumberOfColours(const QPaintDevice* device)
{
    if (!device)
        return 0;
    const int depth = device->depth();
    return depth > 0 && depth <= 8 ? int32_t(1) << depth : 16777215;
}

void ReplaceColour(QPaintDevice* device, int32_t width, int32_t height, int32_t oldColour,
                   int32_t newColour)
{
    if (!device)
        return;
    const QRgb from = RgbOf(oldColour);
    const QRgb to = RgbOf(newColour);
    if (device->devType() == QInternal::Image) {
        ReplaceInImage(*static_cast<QImage*>(device), width, height, from, to);
    } else if (device->devType() == QInternal::Pixmap) {
        auto* pixmap = static_cast<QPixmap*>(device);
        QImage image = pixmap->toImage();
        ReplaceInImage(image, width, height, from, to);
        *pixmap = QPixmap::fromImage(image);
    }
}

int32_t ListItemHeight(const QWidget* list)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(list);
    if (!view)
        return 0;
    // Only a view with rows can measure one; an empty list, or a hint of 0 or less, falls back to
    // the font's height.
    if (view->model() && view->model()->rowCount(view->rootIndex()) > 0) {
        const int height = view->sizeHintForRow(0);
        if (height > 0)
            return height;
    }
    return view->fontMetrics().height();
}

}  // namespace tamsil::devices
