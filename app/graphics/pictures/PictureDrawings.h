// The drawings behind the prepared pictures, one family per file. Each
// paints in its own units, from (0, 0) to its size.
#pragma once

#include <QSizeF>

#include <functional>

class QPainter;

namespace pictures {

struct Drawing {
    QSizeF size;  // empty when there is no such drawing
    std::function<void(QPainter&)> paint;
};

Drawing RudderTypeDrawing(int rudderType);
Drawing ProfileDrawing(int profileType);
Drawing BeamModelDrawing(int rudderType);
Drawing PintleDrawing(int rudderType, bool csrRules);
Drawing ConeCouplingDrawing(bool csrRules);
Drawing RudderShaftDrawing();
Drawing NozzleDrawing();

}  // namespace pictures
