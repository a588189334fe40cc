// Whether every text of a recorded drawing reads as what it names, judged
// from what the drawing inks alone and from what it numbers, never from how
// the drawing placed its texts:
// - every text clear of every line, mark, leader and outline drawn (their
//   widths counted), of every other text (two texts side by side less than
//   most of a blank apart read as one) and of the device's sides;
// - no text in the row of a scale's numbers, but those numbers, and no two
//   numbers of one value there (the scale: of the rows of numbers level
//   with each other, each near its metre, the one whose numbers stand
//   nearest their metres);
// - a node's number nearer its node than any other node's mark, within a
//   few text heights of it, unless a leader joins them; a zone's number
//   inside its zone unless a leader joins them, and never inside another
//   zone, so that a zone shows one number;
// - every node and every zone with an area numbered, once;
// - no two leaders crossing or touching away from what they name.
// A leader is a line (or two that meet) from what a number names (beyond
// a node's mark) to within a text's height of the number's ink.
#pragma once

#include "RecordingDevice.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <string>
#include <utility>
#include <vector>

// What a drawing numbers, in device units: the places of the nodes it
// numbers, each with its number (a section's node again at its mirror
// image, the same number), its zones (zone k + 1 at zones[k]), and where the
// world's metres stand.
struct NumberedItems {
    std::vector<std::pair<int, QPointF>> nodes;
    std::vector<QPolygonF> zones;
    QTransform worldToDevice;
    // Whether a scale runs up the view too (the coupling's), besides the
    // one along it.
    bool scaleUp = false;
    // Where the texts must stay; the whole device when empty.
    QRectF frame;
};

// Every text of the drawing that does not read as what it names, or that
// is missing, each with why: "21 (nearer node 29)", "60 (line)",
// "5960 (text)", "12 (in a scale's row)", "44 (inside zone 45)",
// "zone 7 (no number)", "leaders of 12 and 14 cross".
std::vector<std::string> UnreadableTexts(const RecordingDevice& device, const NumberedItems& items);
