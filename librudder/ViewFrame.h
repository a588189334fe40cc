// What every view export shares: the view's state for one call, the option
// bits, and the frame drawn around each view.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPaintDevice>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

#include "DeviceContext.h"
#include "DrawnItems.h"
#include "LabelSheet.h"
#include "TY_TraceInfo.h"

namespace rudder {

// Near black: outlines, dimension sketch, section contours.
const QColor kOutlineColour = ColourOf(0x101010);
const QColor kWhite = ColourOf(0xFFFFFF);

// Option bit set while the axes are shown.
constexpr Long kOptionAxes = 8;

// The thinnest line of a printed drawing, in device units of the device:
// 0.18 mm, the thin line of technical drawings, solid on any printer,
// monochrome ones included.
double ThinnestPrintedLine(const QPaintDevice& device);

// The largest logical coordinate a view uses, either way from the origin:
// the difference of two such coordinates still fits an int.
constexpr double kLargestLogical = 1 << 30;

// A real kept within kLargestLogical either way; 0 for NaN.
double WithinLogical(double value);
// A real truncated toward zero to a logical coordinate, kept within
// kLargestLogical either way.
int Trunc(double value);

// The state of one view while it is drawn; nothing of it outlives the call.
struct View {
    View(DeviceContext& dc, const TY_TraceInfo& options);

    DeviceContext& dc;
    const TY_TraceInfo& options;
    int S = 0;  // logical units per metre
    int u = 2;  // text unit: every text offset is a multiple of it
    QString face;
    // What the labels written from now on keep clear of: the labels
    // already written (node and zone numbers, web names, level labels),
    // the lines drawn and the texts written.
    DrawnItems drawn;
    // The labels placed, written when the view ends (LabelSheet.h).
    LabelSheet labels;

    // World metres to logical units, truncated toward zero.
    int L(Single metres) const { return Trunc(Single(S) * metres); }
    // Entry k of the options' colour table; near black when it has none.
    QColor Colour(int k) const;
    bool ShowsAxes() const { return (options.OptionBits & kOptionAxes) != 0; }
    void SetFont(int weight) { dc.SetFont(face, weight); }
};

// A text of a record, up to its first zero character; empty when absent.
// A font face read this way names the default face when empty.
QString RecordText(const ZText& text);

// Writes the option bits from the base bits, the axes flag and the current
// input object.
void SetTraceOptions(TY_TraceInfo& options);

// A view worked out to learn where its numbers go: what it paints kept to
// be painted later (DeviceContext.h), and how its callout reads.
struct ViewPass {
    LaterPainting* later = nullptr;
    CalloutReading callout;
};

// Draws a view inside the common frame: transparent text background, copy
// raster operation, the scale, the text size (TextScale) and the text unit
// (at least minTextUnit) taken from the options, and for the printer (the
// style's printer flag) no line thinner than 0.18 mm; then the labels the
// view placed, those that wait for the callout placed there first;
// afterwards the raster operation, pen, brush and font are put back. Nothing is drawn for a scale
// of 0 or below. Returns 0 when there is no target or the drawing failed,
// else 1. With a pass, painted later, and what the drawing tells kept
// there.
Long DrawView(QPainter* painter, TY_TraceInfo* options, int minTextUnit,
              const std::function<void(View&)>& draw, ViewPass* pass = nullptr);

// The shares of its room's width a blade view is worked out at in turn
// while its callout finds no room beside it to hold its numbers clear: the
// rest beside it is left to the callout.
constexpr double kNarrowedShares[] = {0.8, 0.6};

// The painter's mapping and raster operation, put back when this goes.
class KeepMapping {
public:
    explicit KeepMapping(QPainter& painter);
    ~KeepMapping();
    KeepMapping(const KeepMapping&) = delete;
    KeepMapping& operator=(const KeepMapping&) = delete;

private:
    QPainter& painter_;
    bool mapped_;
    QRect window_;
    QRect viewport_;
    QPainter::CompositionMode mode_;
};

// A view worked out through draw with a pass, without painting, the
// painter's mapping and raster operation put back afterwards: at its room's
// whole width (a share of 1); where its callout does not read clear, at the
// first of kNarrowedShares, and at each next one while a column stands over
// the view's side (a narrower view leaves it more room beside). The first
// whose callout reads clear is painted as worked out; where none does, the
// one whose callout reads best, the wider of two that read alike: a view is
// drawn smaller only where that reads better. The share painted, and what
// draw returned for it.
struct PaintedShare {
    double share = 1;
    Long drawn = 0;
};
PaintedShare PaintWithCalloutRoom(QPainter& painter, const std::function<Long(ViewPass&, double share)>& draw);

}  // namespace rudder
