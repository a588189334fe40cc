// The plan view of the horizontal flange coupling.
#pragma once

#include "TY_Rudder.h"
#include "ViewFrame.h"

namespace rudder {

// The flange outline (circle or node polygon) with its nodes, the bolts with
// their marks and, last, the axes, in the frame every view shares. The
// sizes (metres) only choose the graduation step.
Long TraceCouplingView(QPainter* painter, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                       TY_TraceInfo* options);

}  // namespace rudder
