// The cross-section view: the current blade section and the current
// horizontal horn section, each a half contour drawn with its mirror image
// about the chord, with node markers and webs.
#pragma once

#include "TY_Rudder.h"
#include "ViewFrame.h"

namespace rudder {

// Draws the view in the frame every view shares; viewWidth and viewHeight
// (metres) only choose the graduation step.
Long TraceSectionView(QPainter* painter, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                      TY_TraceInfo* options);

}  // namespace rudder
