/*
 * Runs each view inside one shared frame and decides how wide a blade view is painted. DrawView
 * readies the context, the option bits, the scale and the text unit, calls the caller's function,
 * then places and writes the labels it gathered. PaintWithCalloutRoom works a view out at one or
 * more widths with the painting held back, and paints just one of the results.
 */
#include "ViewFrame.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace rudder {

namespace {

constexpr double kThinnestPrintedLineMm = 0.18;

}  // namespace

double ThinnestPrintedLine(const QPaintDevice& device)
{
    // At 300 dots per inch this comes to about 2.1 device units.
    return kThinnestPrintedLineMm * device.logicalDpiX() / kMillimetresPerInch;
}

double WithinLogical(double value)
{
    // NaN has to be caught first: clamp would let it through, and its conversion to int is
    // undefined.
    if (std::isnan(value))
        return 0;
    return std::clamp(value, -kLargestLogical, kLargestLogical);
}

int Trunc(double value)
{
    return int(WithinLogical(value));
}

View::View(DeviceContext& context, const TY_TraceInfo& drawOptions)
    : dc(context), options(drawOptions), face(RecordText(drawOptions.Style.FontFace)), drawn(context)
{
}

QColor View::Colour(int k) const
{
    const ZArray<Long>& table = options.Colours.First;
    return table.InBounds(k) ? ColourOf(table(k)) : kOutlineColour;
}

QString RecordText(const ZText& text)
{
    const std::u16string units = TextOf(text);
    return QString::fromStdU16String(units.substr(0, units.find(u'\0')));
}

void SetTraceOptions(TY_TraceInfo& options)
{
    // Built afresh from the base bits, so nothing of an earlier object lingers: base 0 with axes
    // and object 3 gives 8 + 17 = 25.
    Long bits = options.BaseOptionBits;
    if (options.ShowAxes)
        bits |= kOptionAxes;
    switch (options.CurrentObject) {
    case 2:
        bits |= 1 | 2;
        break;
    case 3:
        bits |= 16 | 1;
        break;
    case 5:
        bits |= 4 | 1;
        break;
    default:
        break;
    }
    options.OptionBits = bits;
}

Long DrawView(QPainter* painter, TY_TraceInfo* options, int minTextUnit,
              const std::function<void(View&)>& draw, ViewPass* pass)
{
    if (!painter || !painter->isActive() || !options)
        return 0;
    DeviceContext dc(*painter);
    dc.PaintLater(pass ? pass->later : nullptr);
    if (options->Style.ForPrinter)
        dc.SetThinnestLine(ThinnestPrintedLine(*painter->device()));
    painter->setBackgroundMode(Qt::TransparentMode);
    SetTraceOptions(*options);
    const QPainter::CompositionMode savedMode = painter->compositionMode();
    dc.SetRasterOp(RasterOp::CopyPen);
    View view(dc, *options);
    view.S = options->Style.DrawingScale;
    Long result = 1;
    if (view.S > 0) {
        KeepTools keep(dc);
        const Single scale = options->Style.TextScale;
        if (scale > 0)
            dc.SetTextPoints(std::max(kSmallestTextPoints, kDefaultTextPoints * scale));
        dc.SetFont(view.face, kWeightDontCare);
        // Measured after the size and face are set, since it follows the font: an average width of
        // 40 gives a unit of 5.
        view.u = std::max(minTextUnit, dc.AverageCharWidth() / 8);
        try {
            draw(view);
            view.labels.PlaceCallouts(view);
            view.labels.Write(view);
            if (pass)
                pass->callout = view.labels.Reading();
        } catch (...) {
            // The exception stops here, so the composition mode is still put back.
            result = 0;
        }
    }
    painter->setCompositionMode(savedMode);
    return result;
}

KeepMapping::KeepMapping(QPainter& painter)
    : painter_(painter),
      mapped_(painter.viewTransformEnabled()),
      window_(painter.window()),
      viewport_(painter.viewport()),
      mode_(painter.compositionMode())
{
}

KeepMapping::~KeepMapping()
{
    painter_.setWindow(window_);
    painter_.setViewport(viewport_);
    // Comes after setWindow and setViewport because both switch the view transform on.
    painter_.setViewTransformEnabled(mapped_);
    painter_.setCompositionMode(mode_);
}

PaintedShare PaintWithCalloutRoom(QPainter& painter, const std::function<Long(ViewPass&, double share)>& draw)
{
    std::vector<double> shares = {1.0};
    shares.insert(shares.end(), std::begin(kNarrowedShares), std::end(kNarrowedShares));
    std::optional<LaterPainting> best;
    CalloutReading bestReading;
    PaintedShare painted;
    for (const double share : shares) {
        LaterPainting later;
        ViewPass pass{&later, {}};
        Long drawn = 0;
        {
            // The inner block ends before anything is painted, so the held painting starts from
            // the caller's mapping.
            KeepMapping worked(painter);
            drawn = draw(pass, share);
        }
        if (pass.callout.Clear()) {
            later.Paint(painter);
            return {share, drawn};
        }
        // The first width worked out is taken whatever its reading, so best is filled whenever the
        // loop ends.
        if (!best || pass.callout.Better(bestReading)) {
            best = std::move(later);
            bestReading = pass.callout;
            painted = {share, drawn};
        }
        // The full width never stops the search; at 0.8 with no column over the side, 0.6 is not
        // tried.
        if (share < 1 && pass.callout.columnsOver == 0)
            break;
    }
    best->Paint(painter);
    return painted;
}

}  // namespace rudder
