// Mapping a view onto a window or a page, and the printed title block.
#pragma once

#include <QPaintDevice>
#include <QPainter>

#include "TY_TraceInfo.h"
#include "TitleBlock.h"

namespace rudder {

// The drawing types of a printed view.
enum DrawingType : Long {
    kBladeDrawing = 2,
    kBladeSectionDrawing = 4,
    kHornSectionDrawing = 5,
    kCouplingDrawing = 6,
};

// Maps the world rectangle from (x1, y1) to (x2, y2), at scale logical units
// per metre, onto the whole of the window: (x1, y2) at the top-left corner,
// (x2, y1) at the bottom-right. Returns false, changing nothing, for an
// empty window or rectangle.
bool ScaleWindow(const QPaintDevice& window, QPainter& painter, Single x1, Single y1, Single x2, Single y2,
                 int scale);

// Lays one view out on a page or on the given area (at PageX, PageY), draws
// it, and puts the painter's mapping and raster operation back. Does
// nothing without a colour table.
Long PrintDrawingData(QPainter& painter, const TY_RudderData& rudder, TY_TraceInfo& options, Long pageX,
                      Long pageY, Single size1, Single size2, Long areaWidth, Long areaHeight, Long type);

// The title block of a printed drawing in the bottom of the page (or of the
// area width by height); nothing when text 3 is absent or "NO".
void DrawTitleBlock(QPainter& painter, const TitleBlock& block, Long offsetX, Long offsetY, Long width,
                    Long height);

}  // namespace rudder
