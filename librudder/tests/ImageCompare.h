// Comparing a drawing with its reviewed reference image, pixel by pixel,
// with a small tolerance for what a font or raster change may move.
#pragma once

#include <QImage>

struct ImageComparison {
    bool sameSize = false;
    long long differing = 0;  // pixels with a channel beyond the tolerance
    long long total = 0;
    // The reference faded, with every differing pixel in red.
    QImage diff;

    double DifferingShare() const { return total > 0 ? double(differing) / double(total) : 1.0; }
};

// Counts the pixels of the two images whose red, green or blue differ by
// more than the channel tolerance. Images of different sizes do not compare.
ImageComparison CompareImages(const QImage& actual, const QImage& reference, int channelTolerance);
