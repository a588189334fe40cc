// The section window's pictures as a user sees them: on every fixture
// project (ships of 42 to 200 m), for each blade and horizontal horn
// section and at the sizes the window gives them, every line, label and
// graduation lies inside its picture, the scale of the whole-rudder view
// lies below the blade, and the scale numbers of the enlarged section
// below the section, clear of its chord line.
#include "graphics/SectionView.h"

#include "graphics/ViewPicture.h"

#include "core/InputObjects.h"

#include "GraphicsFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const char* const kFixtures[] = {
    "yacht_spade_42m.rud",      "coaster_3bearing_ice.rud", "inland_cargo_110m.rud",
    "semispade_cargo_120m.rud", "semispade_bulk_180m.rud",  "spade_container_200m.rud",
};

// The pictures' sizes in the window: a narrow window, the window at
// 1024 x 768 and at 1600 x 1000.
struct WindowSizes {
    QSize maxi;
    QSize mini;
};
const WindowSizes kSizes[] = {{{270, 420}, {270, 290}}, {{420, 400}, {420, 290}}, {{830, 560}, {830, 400}}};

// No ink on the pixels along an edge: a text cut by the edge inks them.
constexpr int kBorder = 1;

// What is drawn lies inside the picture, clear of its edges.
void ExpectInsideEdges(const QImage& image, const std::string& what)
{
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty()) << what << ": nothing drawn";
    EXPECT_TRUE(image.rect().adjusted(kBorder, kBorder, -kBorder, -kBorder).contains(ink))
        << what << ": ink " << ink.left() << "," << ink.top() << " to " << ink.right() << "," << ink.bottom()
        << " in " << image.width() << " x " << image.height();
}

// The lowest row whose ink runs across most of the picture: the x axis of
// the whole-rudder view, under which its scale is written.
int AxisRow(const QImage& image)
{
    for (int y = image.height() - 1; y >= 0; --y) {
        int inked = 0;
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        if (inked > image.width() / 2)
            return y;
    }
    return -1;
}

// The pixel row of a level (m) of the picture's drawing.
double RowOf(const ViewPicture& picture, Single z)
{
    const UserScale s = picture.Scale();
    return (z - s.ScaleTop) / s.ScaleHeight * picture.Size().height();
}

// The pixel column of an abscissa (m) of the picture's drawing.
double ColumnOf(const ViewPicture& picture, Single x)
{
    const UserScale s = picture.Scale();
    return (x - s.ScaleLeft) / s.ScaleWidth * picture.Size().width();
}

// The colour the scale test gives the axes: pure red, in which nothing
// else of a section view is drawn.
constexpr Long kAxesRed = RgbColour(255, 0, 0);

bool IsAxesInk(QRgb pixel)
{
    return qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 60;
}

// The column the stock axis runs down: the one the axes' colour marks most.
int StockColumn(const QImage& image)
{
    int stock = 0;
    int most = 0;
    for (int x = 0; x < image.width(); ++x) {
        int marked = 0;
        for (int y = 0; y < image.height(); ++y)
            marked += IsAxesInk(image.pixel(x, y)) ? 1 : 0;
        if (marked > most) {
            most = marked;
            stock = x;
        }
    }
    return stock;
}

// Where the enlarged section's axes' colour marks the section: across its
// breadth, from a number's height above the chord line down to the lowest
// point of its mirrored contour, anything but the chord line with its
// ticks and the stock axis. The scale's numbers must stand below, off the
// outline and clear of the chord.
QStringList AxesInkOverTheSection(const ViewPicture& picture, const ZArray<TY_PointUV>& nodes)
{
    constexpr int kNumberHeight = 20;  // pixels
    constexpr int kTicks = 6;          // pixels under the chord line
    Single minU = nodes(nodes.LBound()).u;
    Single maxU = minU;
    Single maxV = 0;
    for (const TY_PointUV& node : nodes) {
        minU = std::min(minU, node.u);
        maxU = std::max(maxU, node.u);
        maxV = std::max(maxV, std::fabs(node.v));
    }
    const QImage& image = picture.Image();
    const int chord = int(std::lround(RowOf(picture, 0)));
    const int stock = StockColumn(image);
    const int left = std::max(0, int(ColumnOf(picture, minU)));
    const int right = std::min(image.width() - 1, int(std::ceil(ColumnOf(picture, maxU))));
    const int bottom = std::min(image.height() - 1, int(RowOf(picture, -maxV)));
    QStringList marks;
    for (int y = std::max(0, chord - kNumberHeight); y <= bottom; ++y) {
        if (y >= chord - 1 && y <= chord + kTicks)
            continue;
        for (int x = left; x <= right; ++x)
            if (std::abs(x - stock) > 1 && IsAxesInk(image.pixel(x, y)))
                marks << QStringLiteral("%1,%2").arg(x).arg(y);
    }
    return marks;
}

class SectionViewInkTest : public ViewTest, public testing::WithParamInterface<const char*> {
protected:
    std::string What(const char* picture, Integer section, QSize size) const
    {
        return std::string(GetParam()) + ", " + picture + ", section " + std::to_string(section) + ", "
               + std::to_string(size.width()) + " x " + std::to_string(size.height());
    }
};

TEST_P(SectionViewInkTest, BladeSectionViewsLieInsideTheirPictures)
{
    Open(GetParam());
    TY_Blade& blade = project.RudderData.Blade;
    ASSERT_GE(blade.Sections.UBound(), 1);
    TraceInfo.CurrentObject = kBladeSectionObject;
    for (const WindowSizes& sizes : kSizes) {
        for (Integer s = 1; s <= blade.Sections.UBound(); ++s) {
            blade.CurSection = s;
            ViewPicture maxi(QStringLiteral("PIC_Rudd_Maxi"), sizes.maxi);
            PaintSectionMaxi(maxi, project, TraceInfo);
            ExpectInsideEdges(maxi.Image(), What("enlarged", s, sizes.maxi));

            ViewPicture mini(QStringLiteral("PIC_Rudd_Mini"), sizes.mini);
            PaintSectionMini(mini, project, TraceInfo);
            const std::string what = What("whole rudder", s, sizes.mini);
            ExpectInsideEdges(mini.Image(), what);
            // The scale is written under the axis: the blade ends above it.
            const int axis = AxisRow(mini.Image());
            ASSERT_GE(axis, 0) << what;
            EXPECT_LT(RowOf(mini, blade.Contour.ZMin), axis - kBorder) << what;
        }
    }
}

TEST_P(SectionViewInkTest, BladeSectionScaleNumbersStandBelowTheSection)
{
    Open(GetParam());
    TY_Blade& blade = project.RudderData.Blade;
    TraceInfo.CurrentObject = kBladeSectionObject;
    TraceInfo.Colours.First(0) = kAxesRed;
    for (const WindowSizes& sizes : kSizes) {
        for (Integer s = 1; s <= blade.Sections.UBound(); ++s) {
            blade.CurSection = s;
            ViewPicture maxi(QStringLiteral("PIC_Rudd_Maxi"), sizes.maxi);
            PaintSectionMaxi(maxi, project, TraceInfo);
            EXPECT_EQ(AxesInkOverTheSection(maxi, blade.Sections(s).Nodes).size(), 0)
                << What("enlarged", s, sizes.maxi);
        }
    }
}

// The projects with a horn.
class HornSectionInkTest : public SectionViewInkTest {};

TEST_P(HornSectionInkTest, HornSectionScaleNumbersStandBelowTheSection)
{
    Open(GetParam());
    TY_HornData& horn = project.RudderData.Horn;
    TraceInfo.CurrentObject = kHornSectionObject;
    TraceInfo.Colours.First(0) = kAxesRed;
    for (const WindowSizes& sizes : kSizes) {
        for (Integer p = 1; p <= horn.SectionIndex.UBound(); ++p) {
            if (!horn.SectionIndex(p).IsHorizontal)
                continue;
            horn.CurHornSection = p;
            const TY_HornSectionH& section = horn.HornSectH(horn.SectionIndex(p).Section);
            ViewPicture maxi(QStringLiteral("PIC_Rudd_Maxi"), sizes.maxi);
            PaintSectionMaxi(maxi, project, TraceInfo);
            EXPECT_EQ(AxesInkOverTheSection(maxi, section.Nodes).size(), 0)
                << What("enlarged horn", p, sizes.maxi);
        }
    }
}

TEST_P(HornSectionInkTest, HornSectionViewsLieInsideTheirPictures)
{
    Open(GetParam());
    TY_HornData& horn = project.RudderData.Horn;
    ASSERT_TRUE(horn.HornSectH.IsDim());
    TraceInfo.CurrentObject = kHornSectionObject;
    for (const WindowSizes& sizes : kSizes) {
        for (Integer p = 1; p <= horn.SectionIndex.UBound(); ++p) {
            if (!horn.SectionIndex(p).IsHorizontal)
                continue;
            horn.CurHornSection = p;
            ViewPicture maxi(QStringLiteral("PIC_Rudd_Maxi"), sizes.maxi);
            PaintSectionMaxi(maxi, project, TraceInfo);
            ExpectInsideEdges(maxi.Image(), What("enlarged horn", p, sizes.maxi));

            ViewPicture mini(QStringLiteral("PIC_Rudd_Mini"), sizes.mini);
            PaintSectionMini(mini, project, TraceInfo);
            ExpectInsideEdges(mini.Image(), What("horn sketch", p, sizes.mini));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SectionViewInkTest, testing::ValuesIn(kFixtures),
                         [](const auto& info) { return "Fixture" + std::to_string(info.index); });
INSTANTIATE_TEST_SUITE_P(Fixtures, HornSectionInkTest,
                         testing::Values("semispade_cargo_120m.rud", "semispade_bulk_180m.rud"),
                         [](const auto& info) { return "Fixture" + std::to_string(info.index); });

}  // namespace
