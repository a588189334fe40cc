// The side view of the rudder blade.
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include <vector>

#include "TY_Rudder.h"
#include "ViewFrame.h"

namespace rudder {

// Draws the axes, plate zones, stiffeners, outline and nodes, section and
// horn levels and the horn sketch, as the options ask, in the frame every
// view shares. viewWidth and viewHeight (metres) choose the graduation step;
// viewHeight also sets the margin of the horn levels and the sketch.
Long TraceBladeView(QPainter* painter, const TY_RudderData& rudder, Single viewWidth, Single viewHeight,
                    TY_TraceInfo* options, ViewPass* pass = nullptr);

// The blade view as TraceBladeView draws it; on screen (no printer flag),
// where its callout then finds no room beside it to hold its numbers clear,
// on the painter's window widened, from its left side and about its middle
// height, until the window given is each of kNarrowedShares of it in turn
// (as PaintWithCalloutRoom chooses), which leaves the callout room right of
// the blade: a window has no page beside it. The painter keeps the window
// drawn on, so that the caller maps the pointer as drawn.
Long TraceBladeLeavingCalloutRoom(QPainter* painter, const TY_RudderData& rudder, Single viewWidth,
                                  Single viewHeight, TY_TraceInfo* options);

// A label of the horn sketch: its text centred on its base line at a point
// (logical units), in its colour.
struct SketchLabel {
    QPoint at;
    QString text;
    QColor colour;
};

// The sketch of the horn with its dimensions, right of the blade. zc is the
// logical level of the current horn section (0: none). Skipped when the
// horn is too low to draw at this scale. Returns the sketch's labels, "e at
// d/2", "d=" and the height, "z" at the current section's level, to be
// written once every line of the view is drawn.
std::vector<SketchLabel> DrawDimensionLines(View& view, bool hornStep, const TY_HornData& horn, Single cutOutHeight,
                                            QColor colour, QColor colour8, Single viewHeight, int zc);

}  // namespace rudder
