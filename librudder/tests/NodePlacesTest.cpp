// Which places a node's number may take (NodePlaces.h): none where another
// node stands plainly nearer, on the device where the number is read.
#include <gtest/gtest.h>

#include <QLineF>
#include <QPainter>

#include <cmath>
#include <random>

#include "NodePlaces.h"
#include "RecordingDevice.h"
#include "ViewFrame.h"

namespace {

// A screen view showing a logical unit 2.5 pixels wide, where a number
// shrunk to fit a crowded section stands 4 units (10 pixels) tall: the
// diagonal of a unit (3.5 pixels) is a third of the number's height.
// Two nodes 4 to 15 units apart, and places about them: where the place
// is taken, the other node lies nearer by no more than 0.15 of the
// number's height, a difference a reader does not see; where the other
// lies plainly farther (by more than the place and both marks may be
// rounded by: four diagonals of a unit), it is taken.
TEST(NodePlaces, ASmallNumberTakesNoPlaceWhereAnotherNodeIsPlainlyNearer)
{
    constexpr int kTextHeight = 4;
    RecordingDevice device(1000, 800);
    QPainter painter(&device);
    painter.setWindow(QRect(0, 0, 400, 320));
    painter.setViewport(QRect(0, 0, 1000, 800));
    TY_TraceInfo options;
    options.Style.DrawingScale = 100;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> apart(4, 15);
    std::uniform_real_distribution<double> angle(0, 2 * M_PI);
    std::uniform_real_distribution<double> around(-12, 12);
    int taken = 0;
    int refused = 0;
    rudder::DrawView(&painter, &options, 2, [&](rudder::View& view) {
        view.S = 100;
        const double pixels = view.dc.DeviceUnitsPerLogicalX();
        ASSERT_NEAR(pixels, 2.5, 1e-9);
        const double diagonal = std::hypot(pixels, pixels);
        for (int trial = 0; trial < 2000; ++trial) {
            const QPointF own(200 + around(random), 160 + around(random));
            const double a = angle(random);
            const QPointF other = own + apart(random) * QPointF(std::cos(a), std::sin(a));
            ZArray<TY_PointUV> nodes;
            nodes.ReDim(1, 2);
            nodes(1) = {Single(own.x() / view.S), Single(own.y() / view.S)};
            nodes(2) = {Single(other.x() / view.S), Single(other.y() / view.S)};
            const rudder::NodePlaces places(view, nodes, 1, 100, false);
            const QPointF ownLies(double(view.S) * nodes(1).u, double(view.S) * nodes(1).v);
            const QPointF otherLies(double(view.S) * nodes(2).u, double(view.S) * nodes(2).v);
            // Every other place near the line halfway between the nodes,
            // where the two are about as near.
            const QPointF across = (otherLies - ownLies) / QLineF(ownLies, otherLies).length();
            const QPointF halfway = (ownLies + otherLies) / 2 + around(random) * QPointF(-across.y(), across.x())
                                    + around(random) / 8 * across;
            const QPointF seen = trial % 2 ? halfway : ownLies + QPointF(around(random), around(random));
            const QPoint point(int(std::floor(seen.x())), int(std::floor(seen.y())));
            const double toOwn = QLineF(seen, ownLies).length() * pixels;
            const double toOther = QLineF(seen, otherLies).length() * pixels;
            const bool takes = places.NoneNearer(0, point, seen, kTextHeight);
            if (takes) {
                ++taken;
                EXPECT_LE(toOwn, toOther + 0.15 * kTextHeight * pixels)
                    << "trial " << trial << ": taken " << toOwn - toOther << " pixels nearer the other node";
            } else {
                ++refused;
                EXPECT_LE(toOther, toOwn + 4 * diagonal)
                    << "trial " << trial << ": refused though the other node lies " << toOther - toOwn
                    << " pixels farther";
            }
        }
    });
    EXPECT_GT(taken, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace
