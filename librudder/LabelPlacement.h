// Where a view writes its numbers and labels: node numbers beside their
// nodes, zone numbers within their zones, web names, level labels and
// stiffener numbers at their places, scale numbers under their ticks.
//
// A label goes where it always went: the usual place, or for a node or a
// zone number the nearest place clear of the labels written and the lines
// drawn by their boxes. When its ink there would touch the ink of a line,
// of a mark, of a leader or of another text, stand in a scale's band, or
// reach past the view's window, it moves to the nearest place near what it
// names where it reads clear, at its own size or, failing that, smaller,
// down to kSmallestTextPoints; a free label, failing that, to the nearest
// place a few text heights away where it reads clear with a leader
// (LabelSearch.h). Failing that, it goes to the view's callout
// (LabelSheet.h). A node's number stands within its height of its node and
// nearer it than any other, a zone's within its zone, or in the callout.
// What lies near a label is read from the grids of what the view has drawn
// (View::drawn), so that writing every label of a view costs in proportion
// to the labels and the lines; a node or zone number, or a label, whose
// search would be answered as when it was last made is placed where it was
// found without searching (LabelMemory.h), and on screen a node or zone
// number found at another scale of the view stays where it was while it
// reads clear there. The labels are written when the view ends.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

#include "TY_Rudder.h"
#include "ViewFrame.h"

namespace rudder {

// A label written: its number on its view's sheet of labels.
struct WrittenLabel {
    size_t label = 0;
};

// A label with the current font and text colour, from its baseline's left
// end at (x, y) or the nearest place where it reads clear, or in the
// callout; the numbers written after it keep clear of it.
WrittenLabel WriteLabel(View& view, int x, int y, const QString& text);
// The same for a label placed by the current text alignment at (x, y).
WrittenLabel WriteAlignedLabel(View& view, int x, int y, const QString& text);
// The label again wherever it is written, in the current text colour over
// the first: a current item's label.
void WriteLabelAgain(View& view, const WrittenLabel& label);

// The numbers of the nodes from the first to last, with the current font,
// in the colour: each at the nearest place around its node, within a
// number's height of it, clear of the labels written and the lines drawn
// and nearer to its node than to any other; moved where it reads clear.
// Those that read clear nowhere near their nodes go to the callout.
void WriteNodeNumbers(View& view, const ZArray<TY_PointUV>& nodes, int last, QColor colour);

// A zone's number: centred on the point (logical units), within the zone's
// outline.
struct ZoneNumber {
    QPoint centre;
    int number = 0;
    QPolygon outline;
};

// The numbers of the zones, with the current font and text colour, each
// centred on its point or at the nearest place within its zone clear of the
// labels written and the lines drawn so far; moved within the zone where it
// reads clear. Those that read clear nowhere within their zones go to the
// callout.
void WriteZoneNumbers(View& view, const std::vector<ZoneNumber>& zones);

// A number of a scale with the current font, alignment and text colour at
// (x, y), or where it reads clear there and not at (x, y): shifted either
// way along the scale, else away from it, the directions given as (1, 0)
// along x, (0, -1) down and so on, by quarters of its width and height, up
// to twice its width along and its whole height away; left out where it
// reads clear nowhere, as a number past the scale's end is. The ink
// written, if any.
std::optional<QRect> WriteScaleNumber(View& view, int x, int y, const QString& text, const QPoint& along,
                                      const QPoint& away);

}  // namespace rudder
