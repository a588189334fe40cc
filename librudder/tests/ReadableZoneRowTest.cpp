// How the drawing judge (ReadableTexts.h) reads a recording drawn here by
// hand, apart from any placement of the library's: which numbers it takes
// for a scale's, and which for what the drawing numbers.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <string>
#include <vector>

#include "ReadableTexts.h"
#include "RecordingDevice.h"

namespace {

// 40 device units a metre, the world's origin at (40, 250): about as a
// 1024 x 768 window shows a large blade.
const QTransform kWorld(40, 0, 0, -40, 40, 250);
// The sides of a row of plating (m), its zones 0.8 to 1.8 m wide, their
// middles 0.1 to 0.5 m from a whole metre: 0.6, 1.7, 3.2, 4.5, 5.3, 6.2, 7.1.
const std::vector<double> kSides = {0.1, 1.1, 2.3, 4.1, 4.9, 5.7, 6.7, 7.5};
const double kZoneBottom = 0.25;
const double kZoneTop = 1.25;
// The base lines of the zones' numbers and of the scale's, in device units.
const double kZoneBaseLine = 225;
const double kScaleBaseLine = 266;

struct PlatingRecording {
    RecordingDevice device{400, 300};
    NumberedItems items;
};

void WriteCentred(QPainter& painter, const QPointF& baseMiddle, const QString& text)
{
    const double width = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    painter.drawText(baseMiddle - QPointF(width / 2, 0), text);
}

// A scale's number: its metre, and how far it is set aside along the axis
// (device units), as where something stands in its way.
struct ScaleNumber {
    int metre;
    double aside = 0;
};

// The row of plating between the sides (m) above the x axis, its ticks
// every metre and its scale's numbers; each zone's number in the middle of
// its zone but the moved one's (zone number; 0 none), which stands at the
// point instead.
void DrawPlatingRow(PlatingRecording& recording, const std::vector<double>& sides,
                    const std::vector<ScaleNumber>& scale, int moved, const QPointF& movedTo)
{
    QPainter painter(&recording.device);
    QFont font;
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawLine(QPointF(20, 250), QPointF(380, 250));
    for (int metre = 0; metre <= 8; ++metre)
        painter.drawLine(kWorld.map(QPointF(metre, 0)), kWorld.map(QPointF(metre, 0)) - QPointF(0, 3));
    for (const ScaleNumber& n : scale)
        WriteCentred(painter, QPointF(kWorld.map(QPointF(n.metre, 0)).x() + n.aside, kScaleBaseLine),
                     QString::number(n.metre));
    for (size_t z = 0; z + 1 < sides.size(); ++z) {
        const int number = int(z) + 1;
        const QPolygonF zone = kWorld.map(
            QPolygonF(QRectF(QPointF(sides[z], kZoneBottom), QPointF(sides[z + 1], kZoneTop)).normalized()));
        recording.items.zones.push_back(zone);
        painter.setPen(QPen(Qt::blue, 1));
        painter.drawPolygon(zone);
        painter.setPen(QPen(Qt::black, 1));
        const QPointF middle(zone.boundingRect().center().x(), kZoneBaseLine);
        WriteCentred(painter, number == moved ? movedTo : middle, QString::number(number));
    }
    recording.items.worldToDevice = kWorld;
}

struct ZoneRowCase {
    const char* what;
    int moved;
    QPointF movedTo;
    std::vector<std::string> unreadable;
};

// A row of zone numbers about a metre apart, each near a whole metre, holds
// more numbers than the scale below it: the scale is still read as the row
// whose numbers stand alike at their metres, so that every zone reads as
// numbered in its zone. A zone's number written in the scale's row, at its
// metre or between two of the scale's numbers, is still told.
TEST(ReadableTexts, TheScaleIsTheRowWhoseNumbersStandAlikeAtTheirMetres)
{
    const ZoneRowCase cases[] = {
        {"every zone's number in its zone", 0, {}, {}},
        {"zone 3's number at metre 3 in the scale's row", 3, {160, kScaleBaseLine},
         {"3 (in a scale's row)", "3 (outside its zone)"}},
        {"zone 5's number between the scale's 6 and 8", 5, {320, kScaleBaseLine},
         {"5 (in a scale's row)", "5 (outside its zone)"}},
    };
    for (const ZoneRowCase& c : cases) {
        PlatingRecording recording;
        DrawPlatingRow(recording, kSides, {{0}, {2}, {4}, {6}, {8}}, c.moved, c.movedTo);
        EXPECT_EQ(UnreadableTexts(recording.device, recording.items), c.unreadable) << c.what;
    }
}

// Two zones a metre wide whose numbers stand right at the metres 1 and 2,
// above a scale that shows only "0 2", its 2 set a little aside: the
// zones' row stands nearer its metres than the scale's. A number inside
// its own zone reads as the zone's, and both zones read as numbered.
TEST(ReadableTexts, ZoneNumbersAtTheirMetresAreNoScale)
{
    PlatingRecording recording;
    DrawPlatingRow(recording, {0.5, 1.5, 2.5}, {{0}, {2, 6}}, 0, {});
    EXPECT_EQ(UnreadableTexts(recording.device, recording.items), std::vector<std::string>());
}

}  // namespace
