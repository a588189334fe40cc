// The drawing primitives the views share: world lines, node markers with
// their numbers (placed by LabelPlacement.h), arrowheads, graduations and
// the bearing and coupling symbols of the blade axes.
#pragma once

#include <QRect>

#include <optional>

#include "TY_Rudder.h"
#include "ViewFrame.h"

namespace rudder {

// A line from (fromX, fromY) to the point, both in metres.
void DrawWorldLine(View& view, const TY_PointUV& to, QColor colour, Single fromX, Single fromY,
                   Qt::PenStyle style, int width);

// The nodes joined in order, thin and near black.
void DrawNodePolyline(View& view, const ZArray<TY_PointUV>& nodes);

// Half the side of a node's square marker (logical units).
int NodeMarkHalfSide(const View& view);

// Whether the view marks each node again at its mirror image below the
// chord (the section views).
bool MarksMirrorImages(const View& view);

// Square markers of the nodes (and of their mirror images in the section
// views) as the options ask, in colour 10.
void DrawNodeMarks(View& view, const ZArray<TY_PointUV>& nodes);
// The numbers of the nodes marked, as the options ask, in colour 10, each
// clear of the marks, lines and texts drawn before (WriteNodeNumbers).
void NumberNodes(View& view, const ZArray<TY_PointUV>& nodes);
// The current node (0: none) marked once more, in colour 3.
void MarkCurrentNode(View& view, const ZArray<TY_PointUV>& nodes, int current);
// The three in turn: every mark before any number.
void DrawNodeMarkers(View& view, const ZArray<TY_PointUV>& nodes, int current);

enum class Arrow { Up, Down, Left, Right };

// Two strokes from the tip (x, y), A = trunc(w / 80) along and B =
// trunc(h / 50) across, with the current pen.
void DrawArrowhead(DeviceContext& dc, Arrow direction, int x, int y, int w, int h);

// A side of an axis carries at most this many graduations from the origin:
// many more than the drawings the program shows have, few enough that a
// view laid out on an absurd value is still drawn at once.
constexpr int kMostGraduations = 5000;

// The farthest graduation, at every step (logical units, above 0), that a
// side of an axis ending at end draws: end, or kMostGraduations steps from
// the origin when that is nearer.
int GraduationEnd(int end, int step);

// Axis graduations with the current pen and text alignment: whole metres
// written every step (along x, none that would run past a side of the
// window; the 0 left out unless withOrigin), each shifted along its axis
// where a line crosses it (WriteScaleNumber), ticks every metre, up to
// GraduationEnd on each side. The numbers' band: from the axis (along x,
// the level y; along y, the abscissa x) out over the numbers written, along
// the whole scale; none where none is written. No other text stands in it
// once the view keeps it (DrawnItems::KeepBand).
std::optional<QRect> DrawScaleNumbersX(View& view, int step, int right, int left, int y, bool withOrigin = true);
std::optional<QRect> DrawScaleNumbersY(View& view, int step, int top, int bottom, int x);
void DrawTicksX(View& view, int right, int left, int y);
void DrawTicksY(View& view, int top, int bottom, int x);

// Symbols on the stock axis for a left edge x, width w, centre level y,
// height h and tick t, with the current pen and a dash-dot centre line in
// the axes colour.
void DrawBearingSymbol(View& view, int x, int w, int y, int h, int t, QColor axesColour);
void DrawBearingSymbolBox(View& view, int x, int w, int y, int h, int t, QColor axesColour);
void DrawCouplingSymbol(View& view, int x, int w, int y, int h, int t, QColor axesColour);

}  // namespace rudder
