// What the device context keeps of a mark it draws, which the labels keep
// clear of, covers every pixel the mark inks, whichever corner it is drawn
// from and however the window stretches a logical unit on the device; marks
// kept to be painted later are kept as those painted, paint nothing until
// then, and paint the same then.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <optional>
#include <vector>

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

// Every kind of mark drawn on an image, painted at once or kept to be
// painted later: the image before what was kept is painted, and after.
struct Worked {
    QImage before;
    QImage after;
    std::vector<QLine> segments;
    std::vector<QRect> rectangles;
    std::optional<QRectF> inked;
};

Worked DrawEveryKind(bool later)
{
    Worked worked;
    worked.after = QImage(kSectionDevice, QImage::Format_RGB32);
    worked.after.fill(Qt::white);
    QPainter painter(&worked.after);
    painter.setWindow(kSectionWindow);
    painter.setViewport(QRect(QPoint(0, 0), kSectionDevice));
    rudder::DeviceContext dc(painter);
    rudder::LaterPainting kept;
    dc.PaintLater(later ? &kept : nullptr);
    dc.SetPen(Qt::black);
    dc.SetBrush(Qt::black);
    dc.Line(-300, -100, 250, 120);
    dc.Rectangle(11, -8, 21, 2);
    dc.Ellipse(-60, -40, -20, 0);
    dc.Polygon(QPolygon({QPoint(100, 100), QPoint(180, 120), QPoint(140, 170)}));
    dc.SetPixels(QPolygon({QPoint(-200, 150), QPoint(-190, 150)}), Qt::blue);
    dc.SetPen(Qt::red, 3, Qt::DashLine);
    dc.Line(-300, 100, 250, -120);
    // Painted later in the state each mark was drawn in, whatever the
    // painter's state then.
    painter.setPen(Qt::green);
    painter.setWindow(QRect(0, 0, 10, 10));
    worked.before = worked.after.copy();
    kept.Paint(painter);
    painter.end();
    worked.segments = dc.DrawnSegments();
    worked.rectangles = dc.DrawnRectangles();
    worked.inked = dc.InkedBox();
    return worked;
}

TEST(DeviceContext, MarksPaintedLaterAreKeptAsPaintedAndPaintedTheSame)
{
    const Worked now = DrawEveryKind(false);
    const Worked later = DrawEveryKind(true);
    EXPECT_FALSE(now.segments.empty());
    EXPECT_EQ(now.rectangles.size(), 1u);
    EXPECT_EQ(later.segments, now.segments);
    EXPECT_EQ(later.rectangles, now.rectangles);
    EXPECT_EQ(later.inked, now.inked);
    QImage white(kSectionDevice, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_NE(now.before, white);
    EXPECT_EQ(later.before, white);
    EXPECT_EQ(later.after, now.after);
}

}  // namespace
