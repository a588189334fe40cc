// The places found for the labels, kept from paint to paint
// (LabelMemory.h): a view painted again as it was, or with a node moved,
// writes every number where a fresh search writes it; a screen view drawn
// at another scale may keep the places found, each still clear; a printed
// one is searched afresh. However many labels are remembered, and however
// much their searches asked, the memory holds at most its bound, keeping
// the labels asked for last.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstddef>

#include <string>
#include <tuple>
#include <vector>

#include "DrawPrimitives.h"
#include "LabelMemory.h"
#include "LabelPlacement.h"
#include "RecordingDevice.h"
#include "ViewFrame.h"

namespace {

using rudder::View;

// A number written: its text, where it starts on the device and its size.
using Written = std::tuple<QString, double, double, int>;

struct Painted {
    std::vector<Written> texts;
    std::vector<std::string> touched;
};

// Nodes along a bottom edge and up a side, closer together than their
// numbers are tall at this scale, and round a notch: many of them move away
// from their usual places, some with leaders.
std::vector<TY_PointUV> CrowdedNodes()
{
    std::vector<TY_PointUV> nodes;
    for (int k = 0; k <= 20; ++k)
        nodes.push_back({Single(0.06 * k), 0});
    for (int k = 1; k <= 12; ++k)
        nodes.push_back({1.2f, Single(0.08 * k)});
    nodes.insert(nodes.end(), {{0.9f, 0.96f}, {0.9f, 0.5f}, {0.8f, 0.5f}, {0.8f, 0.96f}, {0, 0.96f}, {0, 0}});
    return nodes;
}

// The nodes' numbers and the numbers of two zones of a strip narrower than
// them, drawn on a recording device of the width showing (-0.5, -0.5) to
// (2, 1.5): a view at a scale of the device's width.
Painted Paint(const std::vector<TY_PointUV>& points, int width, bool printer, bool lines = true)
{
    ZArray<TY_PointUV> nodes;
    nodes.ReDim(1, int(points.size()));
    for (size_t k = 0; k < points.size(); ++k)
        nodes(int(k) + 1) = points[k];
    TY_TraceInfo options;
    options.Style.DrawingScale = 200;
    options.Style.ForPrinter = printer ? kTrue : kFalse;
    options.ShowOutline = options.ShowNodeMarks = options.ShowNodeNumbers = kTrue;
    RecordingDevice device(width, width * 4 / 5);
    {
        QPainter painter(&device);
        painter.setWindow(QRect(-100, 300, 500, -400));
        painter.setViewport(QRect(0, 0, width, width * 4 / 5));
        rudder::DrawView(&painter, &options, 2, [&](View& view) {
            const QPolygon strip({{300, 0}, {308, 0}, {308, 180}, {300, 180}});
            view.dc.Polygon(strip);
            if (lines) {
                rudder::DrawNodePolyline(view, nodes);
                rudder::DrawNodeMarks(view, nodes);
            }
            rudder::NumberNodes(view, nodes);
            rudder::WriteZoneNumbers(view, {{{304, 90}, 30, strip}, {{304, 40}, 31, strip}});
        });
    }
    Painted painted;
    for (const Primitive& text : device.Of(Primitive::Text))
        painted.texts.emplace_back(text.text, text.points[0].x(), text.points[0].y(), text.font.pixelSize());
    painted.touched = device.TextsTouched();
    return painted;
}

class LabelMemory : public testing::Test {
protected:
    void SetUp() override { rudder::ForgetLabels(); }
    void TearDown() override { rudder::ForgetLabels(); }
};

TEST_F(LabelMemory, AViewPaintedAgainAsItWasWritesTheNumbersWhereTheyWere)
{
    for (const bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "printed" : "on screen");
        const Painted first = Paint(CrowdedNodes(), 600, printer);
        ASSERT_EQ(first.texts.size(), CrowdedNodes().size() + 1);
        EXPECT_EQ(Paint(CrowdedNodes(), 600, printer).texts, first.texts);
    }
}

// Node 9 and then node 17 moved: what the labels near them asked is
// answered otherwise, and they are placed again; the others are written
// where they were, and every one where a fresh search writes it.
TEST_F(LabelMemory, AViewWithANodeMovedWritesTheNumbersAsAFreshPaint)
{
    std::vector<TY_PointUV> moved = CrowdedNodes();
    Paint(moved, 600, false);
    for (const size_t node : {8u, 16u}) {
        SCOPED_TRACE(node + 1);
        moved[node].v += 0.04f;
        const Painted remembered = Paint(moved, 600, false);
        rudder::ForgetLabels();
        const Painted fresh = Paint(moved, 600, false);
        EXPECT_EQ(remembered.texts, fresh.texts);
        EXPECT_EQ(remembered.touched, std::vector<std::string>());
    }
}

// The numbers alone, with no line or mark at the nodes: node 9 moved
// beside node 3 leaves what was drawn before node 3's number as it was, but
// not which node a place stands nearest; node 3's number is placed again.
TEST_F(LabelMemory, ANodeMovedWhereNothingIsDrawnPlacesTheNumbersNearItAgain)
{
    std::vector<TY_PointUV> moved = CrowdedNodes();
    Paint(moved, 600, false, false);
    moved[8] = {moved[2].u + 0.03f, moved[2].v + 0.04f};
    const Painted remembered = Paint(moved, 600, false, false);
    rudder::ForgetLabels();
    const Painted fresh = Paint(moved, 600, false, false);
    EXPECT_EQ(remembered.texts, fresh.texts);
}

// Drawn smaller: on screen the places kept read clear at the new scale or
// are searched again; printed, the numbers stand where a fresh search puts
// them at that scale.
TEST_F(LabelMemory, AViewDrawnAtAnotherScaleStaysClear)
{
    for (const bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "printed" : "on screen");
        rudder::ForgetLabels();
        Paint(CrowdedNodes(), 600, printer);
        const Painted smaller = Paint(CrowdedNodes(), 560, printer);
        EXPECT_EQ(smaller.touched, std::vector<std::string>());
        if (printer) {
            rudder::ForgetLabels();
            EXPECT_EQ(smaller.texts, Paint(CrowdedNodes(), 560, printer).texts);
        }
    }
}

// A device context on a small image, for the keys of labels remembered
// without drawing them.
class KeyContext {
public:
    KeyContext() : image_(8, 8, QImage::Format_RGB32), painter_(&image_), dc_(painter_) {}
    const rudder::DeviceContext& Dc() const { return dc_; }

private:
    QImage image_;
    QPainter painter_;
    rudder::DeviceContext dc_;
};

// The key of the label numbered `number`, its text `length` characters
// long, on this scale or any.
rudder::LabelKey Key(const rudder::DeviceContext& dc, int number, int length, rudder::LabelKey::Scale scale)
{
    rudder::LabelKey key(dc, scale);
    key << qint64(number) << QString(length, QLatin1Char('9'));
    return key;
}

// What a label holds: its text, and what its search asked; counted here
// from what is handed to the memory, apart from how the memory counts.
struct LabelSize {
    int length = 0;
    int questions = 0;
    size_t Bytes() const { return size_t(length) * sizeof(QChar) + size_t(questions) * sizeof(rudder::DrawnQuestion); }
};

void RememberLabel(const rudder::DeviceContext& dc, int number, const LabelSize& size, rudder::LabelKey::Scale scale)
{
    if (scale == rudder::LabelKey::Scale::kAny) {
        rudder::RememberAtAnyScale(Key(dc, number, size.length, scale), {QPointF(1, 1), QPointF(2, 3), 8, false});
        return;
    }
    rudder::RememberedLabel label;
    label.drawn.noes.resize(size_t(size.questions));
    label.found = rudder::FoundPlace{QPoint(number, 0), 8, std::nullopt};
    rudder::Remember(Key(dc, number, size.length, scale), std::move(label));
}

bool IsRemembered(const rudder::DeviceContext& dc, int number, const LabelSize& size, rudder::LabelKey::Scale scale)
{
    const rudder::LabelKey key = Key(dc, number, size.length, scale);
    return scale == rudder::LabelKey::Scale::kAny ? rudder::RememberedAtAnyScale(key) != nullptr
                                                  : rudder::Remembered(key) != nullptr;
}

struct ManyLabels {
    const char* name;
    int count;
    LabelSize size;
    rudder::LabelKey::Scale scale;
};

// Each several times the bound, as by the views of a large project drawn
// at many sizes.
const ManyLabels kManyLabels[] = {
    {"searches that asked much", 1200, {4, 300}, rudder::LabelKey::Scale::kThis},
    {"searches of long texts", 1200, {6000, 0}, rudder::LabelKey::Scale::kThis},
    {"places at any scale", 6000, {2000, 0}, rudder::LabelKey::Scale::kAny},
};

// The labels still remembered hold no more than the bound, by their own
// size, and they are the last ones: the memory is not emptied, it forgets
// those remembered longest ago.
TEST_F(LabelMemory, ManyLabelsHoldNoMoreThanTheBound)
{
    const KeyContext context;
    for (const ManyLabels& many : kManyLabels) {
        SCOPED_TRACE(many.name);
        rudder::ForgetLabels();
        for (int number = 0; number < many.count; ++number)
            RememberLabel(context.Dc(), number, many.size, many.scale);
        ASSERT_GT(size_t(many.count) * many.size.Bytes(), 3 * rudder::kLabelMemoryBytes);
        int remembered = 0;
        for (int number = 0; number < many.count; ++number)
            remembered += IsRemembered(context.Dc(), number, many.size, many.scale) ? 1 : 0;
        EXPECT_LE(size_t(remembered) * many.size.Bytes(), rudder::kLabelMemoryBytes);
        EXPECT_LE(rudder::LabelMemoryBytes(), rudder::kLabelMemoryBytes);
        EXPECT_GE(size_t(remembered) * many.size.Bytes(), rudder::kLabelMemoryBytes / 2);
        EXPECT_TRUE(IsRemembered(context.Dc(), many.count - 1, many.size, many.scale));
    }
}

// One label asked for again every few labels others remember stays, while
// one remembered as long ago and not asked for again is forgotten.
TEST_F(LabelMemory, ALabelAskedForAgainSoonIsStillRemembered)
{
    const KeyContext context;
    const LabelSize size{4, 300};
    const int asked = -1;
    const int notAsked = -2;
    RememberLabel(context.Dc(), asked, size, rudder::LabelKey::Scale::kThis);
    RememberLabel(context.Dc(), notAsked, size, rudder::LabelKey::Scale::kThis);
    for (int number = 0; number < 1200; ++number) {
        RememberLabel(context.Dc(), number, size, rudder::LabelKey::Scale::kThis);
        if (number % 20 == 0) {
            ASSERT_TRUE(IsRemembered(context.Dc(), asked, size, rudder::LabelKey::Scale::kThis)) << number;
        }
    }
    EXPECT_TRUE(IsRemembered(context.Dc(), asked, size, rudder::LabelKey::Scale::kThis));
    EXPECT_FALSE(IsRemembered(context.Dc(), notAsked, size, rudder::LabelKey::Scale::kThis));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
