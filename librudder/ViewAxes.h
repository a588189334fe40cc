// The axes of the three views, with their graduations, symbols and dot grid.
#pragma once

#include "TY_Rudder.h"
#include "ViewFrame.h"

namespace rudder {

// Blade view: stock axis, horizontal axis with numbers and ticks, bearing
// symbols "Z1" and "Z2" (closed lower symbol for rudder types 9 and 10) and
// the coupling level "Zcc".
void DrawBladeAxes(View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                   bool closedBearing, QColor colour);

// Coupling view: both axes through the stock centre.
void DrawCouplingAxes(View& view, Single viewWidth, Single viewHeight, QColor colour);

// Section view: the stock axis at X and the chord line.
void DrawSectionAxes(View& view, Single viewWidth, Single viewHeight, Single stockX, QColor colour);

}  // namespace rudder
