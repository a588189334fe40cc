/*
 * Sorts each pixel of two equally sized images into matching or differing, counting the latter and
 * painting a picture of where they lie over a paled reference.
 */
#include "ImageCompare.h"

#include <cstdlib>

namespace {

// A difference equal to the tolerance still matches, and alpha is ignored.
bool Differs(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance
           || std::abs(qBlue(a) - qBlue(b)) > tolerance;
}

// A quarter of the pixel's darkness over white: the drawing stays readable
// under the red marks.
QRgb Faded(QRgb p)
{
    // Black becomes 192 and white stays 255, so no faded pixel can be mistaken for pure red.
    return qRgb(255 - (255 - qRed(p)) / 4, 255 - (255 - qGreen(p)) / 4, 255 - (255 - qBlue(p)) / 4);
}

}  // namespace

ImageComparison CompareImages(const QImage& actual, const QImage& reference, int channelTolerance)
{
    ImageComparison result;
    // Two null images have equal sizes, hence the separate null check.
    result.sameSize = !actual.isNull() && actual.size() == reference.size();
    if (!result.sameSize)
        return result;
    // One 32-bit format for both lets the scan lines below be read as QRgb.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage r = reference.convertToFormat(QImage::Format_RGB32);
    result.diff = QImage(r.size(), QImage::Format_RGB32);
    // Widened before multiplying, so the product cannot overflow an int.
    result.total = (long long)r.width() * r.height();
    for (int y = 0; y < r.height(); ++y) {
        const QRgb* actualLine = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* referenceLine = reinterpret_cast<const QRgb*>(r.constScanLine(y));
        QRgb* diffLine = reinterpret_cast<QRgb*>(result.diff.scanLine(y));
        for (int x = 0; x < r.width(); ++x) {
            const bool differs = Differs(actualLine[x], referenceLine[x], channelTolerance);
            result.differing += differs;
            diffLine[x] = differs ? qRgb(255, 0, 0) : Faded(referenceLine[x]);
        }
    }
    return result;
}
