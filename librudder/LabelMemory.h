// The places found for the labels of the views, kept from paint to paint,
// each with what its search asked: the questions about the view's drawing
// (DrawnItems.h) and those about the places' boxes (whether a node's number
// there stands nearer its node than any other, whether a place lies in
// another zone). A label asked for again under the same key (its text and
// font, the view's mapping and window, where it goes and what it names)
// whose questions would all be answered as before would be found where it
// was found: it is written there without searching. So a paint places
// again only the labels near what moved, and a view painted again as it was
// (the current item changed, another form shown and this one again, the
// same pages printed again) places none.
//
// The memory holds at most kLabelMemoryBytes, whatever the drawings: past
// it, the labels asked for longest ago are forgotten and searched again
// when they are asked for.
#pragma once

#include <QByteArray>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

#include "DeviceContext.h"
#include "DrawnItems.h"

namespace rudder {

// The most the remembered labels hold, every search's log and every place
// at any scale counted with its key: the labels of several views of the
// largest projects.
constexpr size_t kLabelMemoryBytes = size_t(4) << 20;

// A place found for a label: its baseline's left end, its size in points,
// and the leader drawn to it, if any.
struct FoundPlace {
    QPoint place;
    double points = 0;
    std::optional<QLine> leader;
};

// A question about a place's box, and its answer.
struct BoxAnswer {
    QRect box;
    bool yes = false;
};

// What the search for a label asked, and what it found: none when a search
// that did not reach far enough found nothing.
struct RememberedLabel {
    DrawnLog drawn;
    std::vector<BoxAnswer> suited;
    std::optional<FoundPlace> found;
};

// What tells a label's search apart from the others, but the drawing: the
// font of the device context, its kind of device and resolution, how its
// view maps onto it, its window and widest line, and what the label's
// writer adds. A key for any scale leaves the mapping and the window out:
// the same view drawn larger or smaller.
class LabelKey {
public:
    enum class Scale { kThis, kAny };
    explicit LabelKey(const DeviceContext& dc, Scale scale = Scale::kThis);
    // A key of what is put in alone: what a callout's column was planned
    // from.
    LabelKey() = default;

    LabelKey& operator<<(qint64 value);
    LabelKey& operator<<(double value);
    LabelKey& operator<<(const QString& text);
    LabelKey& operator<<(const QPoint& point);
    LabelKey& operator<<(const QRect& box);
    LabelKey& operator<<(const QPolygon& polygon);

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

// The label remembered under the key; null when none is.
const RememberedLabel* Remembered(const LabelKey& key);
// Remembers the label under the key, in place of any other.
void Remember(const LabelKey& key, RememberedLabel label);
// Where a label was placed at some scale of its view: the scale (device
// units a logical unit across and down), its box's middle from what it
// names, in device units (the texts and marks keep their size on the
// device), its size in points, and whether it had a leader.
struct ScaledPlace {
    QPointF scale;
    QPointF offset;
    double points = 0;
    bool leader = false;
};

// The place remembered under the key for any scale; null when none is.
const ScaledPlace* RememberedAtAnyScale(const LabelKey& key);
void RememberAtAnyScale(const LabelKey& key, const ScaledPlace& place);

// The most the remembered rows of the callouts' columns hold, apart from
// the labels: the columns of a few views' paints.
constexpr size_t kColumnMemoryBytes = size_t(1) << 20;

// The rows a callout's column gave its labels, and the pairs of their
// leaders left too near (LabelCallout.h), remembered under what they were
// worked out from: a column planned again as it was (the same labels at
// the same points, the same rows) is not worked out again.
struct RememberedRows {
    std::vector<std::optional<size_t>> rowOf;
    size_t tooNear = 0;
};

// The rows remembered under the key; null when none are.
const RememberedRows* RememberedColumn(const LabelKey& key);
void RememberColumn(const LabelKey& key, RememberedRows rows);

// The bytes the remembered labels hold, as counted against the bound.
size_t LabelMemoryBytes();

// Forgets every label and column remembered: the next paints search and
// plan them afresh.
void ForgetLabels();

}  // namespace rudder
