// The axes of the three views, with their graduations, symbols and dot grid.
#pragma once

#include "TY_Rudder.h"
#include "ViewFrame.h"

namespace rudder {

// Where the blade view's x axis lies below the top of its window, as a
// fraction of the window's height: on paper, and on screen when the axis
// carries graduation numbers.
constexpr double kPrintedBladeAxisLevel = 0.9;
constexpr double kScreenGraduatedBladeAxisLevel = 0.95;

// Blade view: stock axis, horizontal axis with its ticks, the bearings'
// symbols (closed lower symbol for rudder types 9 and 10) and the
// coupling's level; then, once every line of the view is drawn, their
// labels: the scale's numbers, "Stock", "x", "Z1", "Z2" and "Zcc", each
// where it reads clear (LabelPlacement.h).
void DrawBladeAxes(View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                   bool closedBearing, QColor colour);
void WriteBladeAxesLabels(View& view, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                          QColor colour);

// Coupling view: both axes through the stock centre, with their names and,
// when the options ask for graduations, ticks and numbers; drawn after the
// flange and the bolts, the names and numbers clear of them.
void DrawCouplingAxes(View& view, Single viewWidth, Single viewHeight, QColor colour);

// Section view: the stock axis at X and the chord line, with its ticks
// when the options ask for graduations; then, once the section is drawn,
// the labels "Stock" and "x" where they read clear.
void DrawSectionAxes(View& view, Single stockX, QColor colour);
void WriteSectionAxesLabels(View& view, Single stockX, QColor colour);

// Section view: the numbers of the graduations, when the options ask for
// them, written under the level (logical) and under the chord line: clear
// of the section drawn under the chord and of the line itself.
void DrawSectionScaleNumbers(View& view, Single viewWidth, Single viewHeight, int level, QColor colour);

}  // namespace rudder
