// Which row of numbers the judge of a drawing's texts (ReadableTexts.h)
// reads as a scale, on small drawings made by hand: the scale's own row,
// not numbers of nodes or lines that happen to stand near the metres they
// could count, while a number standing in the scale's row still reads as
// standing there.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReadableTexts.h"
#include "RecordingDevice.h"

namespace {

// A page at a printer's 1200 dots an inch, 600 device units a metre, the
// world's origin at (1000, 1500), y up; its scale's numbers, 150 units
// high, on the base line 1750, under the axis.
constexpr int kBig = 150;
constexpr int kSmall = 90;
constexpr double kScaleLine = 1750;

class Sheet {
public:
    Sheet() : painter_(std::make_unique<QPainter>(&device_))
    {
        items_.worldToDevice = QTransform(600, 0, 0, -600, 1000, 1500);
    }

    double Metre(double x) const { return items_.worldToDevice.map(QPointF(x, 0)).x(); }

    // The text with its ink centred across at x, on the base line.
    void Write(const QString& text, double x, double baseLine, int pixels = kBig)
    {
        QFont font;
        font.setPixelSize(pixels);
        painter_->setFont(font);
        const QRectF ink = QFontMetricsF(font, &device_).tightBoundingRect(text);
        painter_->drawText(QPointF(x - ink.center().x(), baseLine), text);
    }

    // The text with the top of its ink at top, centred across at x.
    void WriteBelow(const QString& text, double x, double top, int pixels)
    {
        QFont font;
        font.setPixelSize(pixels);
        Write(text, x, top - QFontMetricsF(font, &device_).tightBoundingRect(text).top(), pixels);
    }

    void WriteScale(const std::vector<int>& metres)
    {
        for (const int metre : metres)
            Write(QString::number(metre), Metre(metre), kScaleLine);
    }

    void Node(int number, QPointF place) { items_.nodes.emplace_back(number, place); }
    void Line(QPointF from, QPointF to) { painter_->drawLine(from, to); }

    std::vector<std::string> Unreadable()
    {
        painter_.reset();
        return UnreadableTexts(device_, items_);
    }

private:
    RecordingDevice device_{6000, 3000, 1200};
    std::unique_ptr<QPainter> painter_;
    NumberedItems items_;
};

struct Drawing {
    const char* name;
    std::function<void(Sheet&)> draw;
    std::vector<std::string> unreadable;
};

// A section's nose: node 2's number beside it, over the metre 2 but not
// quite; node 3's at a leader's end in the callout, near the metre 3; the
// scale below reads "0 2", also two numbers, each at its metre.
void SectionNose(Sheet& s)
{
    s.Node(1, {1300, 1500});
    s.Node(2, {2150, 1420});
    s.Node(3, {2250, 1520});
    s.Write("1", 1300, 1400);
    s.Write("2", s.Metre(2) + 50, 1370);
    s.Write("3", s.Metre(3) + 100, 1370);
    s.Line({2250, 1520}, {2840, 1340});
    s.WriteScale({0, 2});
}

// A blade's corner: node 2's number under its node right at the metre 2,
// node 3's at a leader's end right at the metre 3, level with it, as near
// their metres as the scale's "0 2" below them.
void BladeCornerAtTheMetres(Sheet& s)
{
    s.Node(2, {s.Metre(2), 1300});
    s.Node(3, {2300, 1280});
    s.Write("2", s.Metre(2), 1450);
    s.Write("3", s.Metre(3), 1450);
    s.Line({2300, 1280}, {s.Metre(3) - 80, 1400});
    s.WriteScale({0, 2});
}

// The numbers of the stiffeners at their feet, five of them near the metres
// 1 to 5, and "6" among them; the scale below reads "0 2 4 6".
void StiffenerFeet(Sheet& s)
{
    const double offs[] = {-150, -30, -20, -140, -80};
    for (int k = 1; k <= 5; ++k)
        s.Write(QString::number(k), s.Metre(k) + offs[k - 1], 1450);
    s.Write("6", s.Metre(4.3), 1450);
    s.WriteScale({0, 2, 4, 6});
}

// Node 6's number in the callout, smaller, at a leader's end by the metre
// 6 of the scale "0 2 4", its ink wholly under the scale's row or reaching
// into it.
void CalloutBesideTheScale(Sheet& s, double belowTheRow)
{
    s.Node(6, {3400, 1300});
    s.WriteScale({0, 2, 4});
    QFont big;
    big.setPixelSize(kBig);
    const double scaleBottom = kScaleLine + QFontMetricsF(big).tightBoundingRect("0").bottom();
    s.WriteBelow("6", s.Metre(6), scaleBottom + belowTheRow, kSmall);
    s.Line({3400, 1300}, {4540, 1700 + belowTheRow});
}

// Node 5's number in the scale's row between its 2 and its 4.
void NodeNumberInTheScale(Sheet& s)
{
    s.Node(5, {3000, 1560});
    s.WriteScale({0, 2, 4, 6});
    s.Write("5", 3000, kScaleLine);
}

// Node 3's number in the row of a scale of two numbers, between them.
void NodeNumberInATwoNumberScale(Sheet& s)
{
    s.Node(3, {1600, 1560});
    s.WriteScale({0, 2});
    s.Write("3", 1600, kScaleLine);
}

TEST(ReadableTexts, TheScaleIsTheRowOfNumbersThatReadsAsOne)
{
    const Drawing drawings[] = {
        {"section nose", SectionNose, {}},
        {"blade corner at the metres", BladeCornerAtTheMetres, {}},
        {"stiffener feet", StiffenerFeet, {}},
        {"callout under the scale", [](Sheet& s) { CalloutBesideTheScale(s, 12); }, {}},
        {"callout in the scale's row", [](Sheet& s) { CalloutBesideTheScale(s, -30); }, {"node 6 (no number)"}},
        {"node number in the scale", NodeNumberInTheScale, {"5 (in a scale's row)"}},
        {"node number in a two-number scale", NodeNumberInATwoNumberScale, {"3 (in a scale's row)"}},
    };
    for (const Drawing& drawing : drawings) {
        Sheet sheet;
        drawing.draw(sheet);
        EXPECT_EQ(sheet.Unreadable(), drawing.unreadable) << drawing.name;
    }
}

}  // namespace
