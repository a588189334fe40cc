// What the device context keeps of a mark it draws, which the labels keep
// clear of, covers every pixel the mark inks, whichever corner it is drawn
// from and however the window stretches a logical unit on the device.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "DeviceContext.h"

namespace {

// A section view on screen: y growing upward, a logical unit 1.36 device
// pixels across and 1.3575 up.
const QRect kSectionWindow(-422, 200, 844, -400);
const QSize kSectionDevice(1148, 543);

TEST(DeviceContext, KeepsAMarkAsLargeAsItInks)
{
    // A node's mark and its mirror image as the section views draw them:
    // from the lower corner and from the upper one; and from the right.
    struct Corners {
        QPoint from;
        QPoint to;
    };
    const Corners marks[] = {{{11, -8}, {21, 2}}, {{11, 2}, {21, -8}}, {{21, 2}, {11, -8}}, {{-30, 41}, {-20, 31}}};
    for (const Corners& mark : marks) {
        QImage image(kSectionDevice, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setWindow(kSectionWindow);
        painter.setViewport(QRect(QPoint(0, 0), kSectionDevice));
        rudder::DeviceContext dc(painter);
        dc.SetPen(Qt::black);
        dc.SetBrush(Qt::black);
        dc.Rectangle(mark.from.x(), mark.from.y(), mark.to.x(), mark.to.y());
        const QTransform toDevice = painter.combinedTransform();
        painter.end();
        ASSERT_EQ(dc.DrawnRectangles().size(), 1u);
        // The kept box from corner to corner on the device, grown by half
        // the finest line drawn along its sides: the middle of every pixel
        // the mark inks lies within.
        const QRect kept = dc.DrawnRectangles().front();
        const QRectF around = toDevice.mapRect(QRectF(kept.topLeft(), kept.bottomRight())).adjusted(-0.5, -0.5, 0.5, 0.5);
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != QColor(Qt::white).rgb()) {
                    ++inked;
                    EXPECT_TRUE(around.contains(QPointF(x + 0.5, y + 0.5)))
                        << "pixel " << x << ", " << y << " of the mark from " << mark.from.x() << ", "
                        << mark.from.y() << " lies outside what is kept of it";
                }
        EXPECT_GT(inked, 100);
    }
}

}  // namespace
