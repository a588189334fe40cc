// The printed views of the rudder, drawn on an image the size of a page:
// where the ink goes, what each view shows, and what the project and the
// options hold afterwards.
#include "graphics/ReportViews.h"

#include "GraphicsFixtures.h"
#include "ViewCaseName.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr double kCmPerInch = 2.54;
// An A4 page's printable area, in cm.
constexpr double kPageWidth = 20.0;
constexpr double kPageHeight = 28.7;

// A white page of the printable size at the resolution, its painter's
// device.
QImage Page(double dpi)
{
    // Centimetres become pixels by way of inches, and fractions are cut off. At 100 dpi the width
    // is 20 / 2.54 * 100 = 787.4, so 787 pixels, and the height is 1129.
    QImage page(int(kPageWidth / kCmPerInch * dpi), int(kPageHeight / kCmPerInch * dpi), QImage::Format_RGB32);
    page.fill(Qt::white);
    // QImage keeps its resolution in dots per metre: 100 dpi is 100 / 0.0254, rounded to 3937.
    // Without it a painter on the page would report the default resolution, whatever the page's
    // size in pixels.
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    return page;
}

// The views are drawn from the screen's options, TraceInfo.
class ReportViewsTest : public ViewTest {
protected:
    // The view drawn on a page at the resolution, 2 cm in from the left and
    // 3 cm down, with a bottom margin of 1.5 cm.
    QImage Draw(ReportViewType type, Integer element = 0, double dpi = 100)
    {
        QImage page = Page(dpi);
        // Pixels per centimetre, 39.37 at 100 dpi. The top left corner is then at about (78.7,
        // 118.1).
        const double units = dpi / kCmPerInch;
        place.topLeft = QPointF(2 * units, 3 * units);
        place.page = QSizeF(page.width(), page.height());
        // The room runs to the right edge of the page and ends 1.5 cm above its bottom. It is a
        // size measured from topLeft, so the offset is taken off as well.
        place.room = QSizeF(page.width() - place.topLeft.x(), page.height() - 1.5 * units - place.topLeft.y());
        place.fontName = QStringLiteral("Arial");
        QPainter painter(&page);
        // The view gets the open project itself and not a copy, which is why the tests check
        // afterwards that nothing in it has changed.
        drawn = DrawRudderView(painter, place, element, TraceInfo, type, project);
        painter.end();
        return page;
    }

    // Describes the place of the latest Draw, so it means something only after one.
    QRectF Room() const { return QRectF(place.topLeft, place.room); }

    ReportViewPlace place;
    // What DrawRudderView returned in the latest Draw; false when the element does not exist.
    bool drawn = false;
};

struct ViewCase {
    const char* fixture;
    ReportViewType type;
    // The number of the section for the two section views, counted from 1. The other views are
    // given 0.
    Integer element;
};

class EveryView : public ReportViewsTest, public testing::WithParamInterface<ViewCase> {};

TEST_P(EveryView, IsDrawnInsideItsRoomAndLeavesOptionsAndProjectAsTheyWere)
{
    const ViewCase& c = GetParam();
    Open(c.fixture);
    // Both copies are taken after the fixture is opened and before drawing, so they hold exactly
    // what the view started from.
    const TY_TraceInfo screen = TraceInfo;
    const TY_RudderData before = project.RudderData;
    const QImage page = Draw(c.type, c.element);
    EXPECT_TRUE(drawn);
    const QRect ink = InkBox(page);
    ASSERT_FALSE(ink.isEmpty());
    // A floor on the amount of ink, so that a view reduced to a stray line or two does not pass.
    EXPECT_GT(InkedPixels(page), 500);
    EXPECT_TRUE(Room().contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                      << ink.height();
    EXPECT_EQ(TraceInfo, screen);
    // The values a section view is most likely to disturb are compared one by one first, so that a
    // failure names the value. The comparison of the whole rudder below takes in the rest.
    EXPECT_EQ(project.RudderData.X, before.X);
    EXPECT_EQ(project.RudderData.Blade.CurSection, before.Blade.CurSection);
    EXPECT_EQ(project.RudderData.Horn.CurHornSection, before.Horn.CurHornSection);
    EXPECT_TRUE(project.RudderData == before) << "the section's shape is the project's, not the view's";
}

INSTANTIATE_TEST_SUITE_P(ReportViews, EveryView,
                         testing::Values(ViewCase{"spade_container_200m.rud", kReportBladeView, 0},
                                         ViewCase{"spade_container_200m.rud", kReportStiffeningView, 0},
                                         ViewCase{"spade_container_200m.rud", kReportBladeSectionView, 2},
                                         ViewCase{"semispade_bulk_180m.rud", kReportHornSectionView, 1},
                                         ViewCase{"semispade_cargo_120m.rud", kReportCouplingView, 0},
                                         ViewCase{"coaster_3bearing_ice.rud", kReportCouplingView, 0}),
                         ViewCaseName<ViewCase>);

TEST_F(ReportViewsTest, TheBladeViewsShowTheirOwnItems)
{
    Open("spade_container_200m.rud");
    const QImage blade = Draw(kReportBladeView);
    const QImage stiffening = Draw(kReportStiffeningView);
    EXPECT_NE(blade, stiffening);
    // With plates and stiffeners gone the same view must use less ink, which shows that it was
    // these items that it drew.
    project.RudderData.Blade.Plates = {};
    project.RudderData.Blade.Stiffeners = {};
    EXPECT_LT(InkedPixels(Draw(kReportStiffeningView)), InkedPixels(stiffening));
}

TEST_F(ReportViewsTest, ASectionPrintedLeavesTheCurrentSectionCurrent)
{
    Open("spade_container_200m.rud");
    ASSERT_GE(project.RudderData.Blade.Sections.UBound(), 3);
    // A different section from the one printed, so that a view leaving its own section current
    // would be caught.
    project.RudderData.Blade.CurSection = 1;
    const QImage third = Draw(kReportBladeSectionView, 3);
    EXPECT_EQ(project.RudderData.Blade.CurSection, 1);
    EXPECT_NE(third, Draw(kReportBladeSectionView, 1));
}

TEST_F(ReportViewsTest, AHornSectionIsTheOneAtItsPositionAmongTheHorizontalSections)
{
    Open("semispade_bulk_180m.rud");
    TY_HornData& horn = project.RudderData.Horn;
    ASSERT_GE(horn.HornSectH.UBound(), 2);
    ASSERT_NE(horn.HornSectH(2).XOrigin, 0);
    const Single x = project.RudderData.X;
    const QImage alone = Draw(kReportHornSectionView, 2);
    EXPECT_EQ(project.RudderData.X, x);

    // A vertical section listed first moves the horizontal one down the
    // list; the view still draws horizontal section 2.
    horn.HornSectV = ArrayOf<TY_HornSectionV>({TY_HornSectionV()});
    // The list becomes vertical 1, horizontal 1, horizontal 2. Horizontal section 2 now stands at
    // position 3, and position 2 holds horizontal section 1.
    std::vector<TY_HornSectionRef> index{{1, kFalse}};
    for (int k = 1; k <= horn.HornSectH.UBound(); ++k)
        index.push_back({Integer(k), kTrue});
    horn.SectionIndex = ArrayOf(index);
    horn.CurHornSection = 1;
    // Had the element been taken as a position in the list, this would draw horizontal section 1
    // instead.
    EXPECT_EQ(Draw(kReportHornSectionView, 2), alone);
    EXPECT_EQ(horn.CurHornSection, 1);
    // Shows that the two sections do look different, without which the equality above would prove
    // nothing.
    EXPECT_NE(Draw(kReportHornSectionView, 1), alone);
}

TEST_F(ReportViewsTest, AnElementOutsideItsListDrawsNothing)
{
    Open("semispade_bulk_180m.rud");
    // 0 lies below the first section, as numbering starts at 1, and 99 is past the end of either
    // list.
    const std::pair<ReportViewType, Integer> outside[] = {
        {kReportBladeSectionView, 0}, {kReportBladeSectionView, 99}, {kReportHornSectionView, 99}};
    for (const auto& [type, element] : outside) {
        EXPECT_EQ(InkedPixels(Draw(type, element)), 0) << type << " " << element;
        EXPECT_FALSE(drawn);
    }
}

// The margin the layout keeps around the blade is set in device units: the
// drawing looks the same on paper at any resolution.
TEST_F(ReportViewsTest, TheBladeTakesTheSamePlaceOnPaperAtAnyResolution)
{
    Open("spade_container_200m.rud");
    // The same view at 100 and 300 dpi. Lengths in pixels at 300 dpi are divided by 3 below, which
    // brings both to the scale of the first page.
    const QRect low = InkBox(Draw(kReportBladeView, 0, 100));
    const QRect high = InkBox(Draw(kReportBladeView, 0, 300));
    ASSERT_FALSE(low.isEmpty());
    // Within the dash of the stock axis that ends the drawing at its top.
    EXPECT_NEAR(high.height() / 3.0, low.height(), 0.02 * low.height());
    EXPECT_NEAR(high.width() / 3.0, low.width(), 0.02 * low.width());
    // Two pixels at 100 dpi, about half a millimetre on paper.
    EXPECT_NEAR(high.bottom() / 3.0, low.bottom(), 2);
}

struct FlagCase {
    const char* what;
    bool nodes;
    bool stiffeners;
    bool plates;
};

class ViewFlags : public ReportViewsTest, public testing::WithParamInterface<FlagCase> {};

// Empties the lists the row marks as absent, then checks which options the two blade views switch
// on for what is left.
TEST_P(ViewFlags, FollowWhatTheBladeHolds)
{
    const FlagCase& c = GetParam();
    Open("spade_container_200m.rud");
    TY_Blade& blade = project.RudderData.Blade;
    if (!c.nodes)
        blade.Contour.Nodes = {};
    if (!c.stiffeners)
        blade.Stiffeners = {};
    if (!c.plates)
        blade.Plates = {};
    const Boolean nodes = ToBoolean(c.nodes);

    TY_TraceInfo b;
    // Switched on beforehand, so that the check below shows the blade view turning plates off and
    // not merely leaving a default.
    b.ShowPlates = kTrue;
    SetBladeViewFlags(project.RudderData, b);
    for (Boolean flag : {b.ShowAxes, b.ShowStockAxis, b.ShowNodeMarks, b.ShowNodeNumbers})
        EXPECT_EQ(flag, nodes);
    EXPECT_EQ(b.ShowStiffeners, ToBoolean(c.stiffeners));
    EXPECT_EQ(b.ShowPlates, kFalse);

    TY_TraceInfo s;
    // Set beforehand for the opposite reason: the stiffening view has to leave this flag as it
    // finds it.
    s.ShowNodeNumbers = kTrue;
    SetStiffeningViewFlags(project.RudderData, s);
    for (Boolean flag : {s.ShowAxes, s.ShowStockAxis, s.ShowNodeMarks})
        EXPECT_EQ(flag, nodes);
    EXPECT_EQ(s.ShowNodeNumbers, kTrue);  // not a flag of this view
    // On even in the row without stiffeners, unlike the blade view, where this flag follows the
    // list.
    EXPECT_EQ(s.ShowStiffeners, kTrue);
    EXPECT_EQ(s.ShowPlates, ToBoolean(c.plates));
    EXPECT_EQ(s.ShowPlateNumbers, ToBoolean(c.plates));
}

INSTANTIATE_TEST_SUITE_P(ReportViews, ViewFlags,
                         testing::Values(FlagCase{"everything", true, true, true},
                                         FlagCase{"no stiffening", true, false, false},
                                         FlagCase{"no outline", false, true, true}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in the name
                             // of a case, so the blanks are removed: "no outline" becomes
                             // "nooutline".
                             std::string name = info.param.what;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(ReportViewsTest, SectionFlagsFollowTheSectionsNodesAndWebs)
{
    Open("semispade_bulk_180m.rud");
    TY_RudderData& rudder = project.RudderData;
    TY_BladeSection& section = rudder.Blade.Sections(1);
    // The test takes the webs away later, so the section must have both nodes and webs to begin
    // with.
    ASSERT_TRUE(section.Nodes.IsDim() && section.WebPos.IsDim());
    TY_TraceInfo o;
    SetSectionViewFlags(rudder, 1, o);
    for (Boolean flag : {o.ShowAxes, o.ShowStockAxis, o.ShowSectionNodes, o.ShowSectionNodeNumbers,
                         o.ShowSectionWebs, o.ShowSectionWebNumbers})
        EXPECT_EQ(flag, kTrue);
    section.WebPos = {};
    // The same options are used again with the web flags still on from the first call. The
    // function therefore has to clear a flag and not only set it, while the node flags stay on.
    SetSectionViewFlags(rudder, 1, o);
    EXPECT_EQ(o.ShowSectionNodes, kTrue);
    EXPECT_EQ(o.ShowSectionWebs, kFalse);
    EXPECT_EQ(o.ShowSectionWebNumbers, kFalse);

    TY_HornSectionH& horn = rudder.Horn.HornSectH(1);
    ASSERT_TRUE(horn.WebPos.IsDim());
    TY_TraceInfo h;
    SetHornSectionViewFlags(rudder, 1, h);
    for (Boolean flag : {h.ShowAxes, h.ShowStockAxis, h.ShowHornWebs, h.ShowHornWebNumbers})
        EXPECT_EQ(flag, kTrue);
    // The horn section is put to the same test: its web flag was on after the first call and has
    // to go off once the webs are gone.
    horn.WebPos = {};
    SetHornSectionViewFlags(rudder, 1, h);
    EXPECT_EQ(h.ShowHornWebs, kFalse);
}

}  // namespace
