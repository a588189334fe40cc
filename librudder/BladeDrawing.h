// The side view of the rudder blade.
#pragma once

#include "TY_Rudder.h"
#include "ViewFrame.h"

namespace rudder {

// Draws the axes, plate zones, stiffeners, outline and nodes, section and
// horn levels and the horn sketch, as the options ask, in the frame every
// view shares. viewWidth and viewHeight (metres) choose the graduation step;
// viewHeight also sets the margin of the horn levels and the sketch.
Long TraceBladeView(QPainter* painter, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                    TY_TraceInfo* options);

// The sketch of the horn with its dimensions, right of the blade. zc is the
// logical level of the current horn section (0: none). Skipped when the
// horn is too low to draw at this scale.
void DrawDimensionLines(View& view, bool hornStep, const TY_HornData& horn, Single cutOutHeight,
                        QColor colour, QColor colour8, Single viewHeight, int zc);

}  // namespace rudder
