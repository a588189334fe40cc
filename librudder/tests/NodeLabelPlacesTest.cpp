// The places tried for a node's number: whatever the size of a logical
// unit on the device, the glyphs written at each stand within a number's
// height of the node there, as a reader measures it, not only the whole
// units that cover them.
#include <gtest/gtest.h>

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "LabelPlaces.h"

namespace {

using rudder::NodeLabelPlaces;

// How far the box stands from the point on the device, a logical unit
// across and up spanning `scale`.
double DeviceGap(const QRectF& box, const QPointF& point, const QPointF& scale)
{
    const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()}) * scale.x();
    const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()}) * scale.y();
    return std::hypot(dx, dy);
}

// Numbers a few units tall whose glyphs start and end between whole
// units, on views from fine (a third of a device unit to a logical one)
// to coarse (three), drawn at random.
TEST(NodeLabelPlaces, KeepTheGlyphsWithinANumbersHeightOfTheNode)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> height(4, 14);
    std::uniform_real_distribution<double> scale(0.3, 3.0);
    int checked = 0;
    for (int draw = 0; draw < 500; ++draw) {
        const int h = height(random);
        const QSize extent(h, h);
        // Digits stand on the base line and reach most of the way up.
        const QRectF glyphs(unit(random), -0.25 * h * unit(random), 0.5 * h + unit(random), 0.7 * h + unit(random));
        const QPointF devicePerLogical(scale(random), scale(random));
        const QPoint node(100, 100);
        const int offset = 1 + int(h * unit(random));
        const std::string what = "draw " + std::to_string(draw);
        for (const QPoint& place : NodeLabelPlaces(node, offset, extent, glyphs, devicePerLogical)) {
            const QRectF at = glyphs.translated(place);
            EXPECT_LE(DeviceGap(at, node, devicePerLogical), h * devicePerLogical.y() + 1e-9) << what;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
