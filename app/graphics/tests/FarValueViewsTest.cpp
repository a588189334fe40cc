// The screen's views of a project that holds a value far beyond what the
// drawings show (a kept value of a file the program warned about): each view
// that would reach that far stays blank, at once.
#include "graphics/SectionView.h"

#include "GraphicsFixtures.h"

#include "HornSectionNumbers.h"
#include "core/InputObjects.h"

#include <functional>
#include <tuple>

namespace {

// Tells Paint which painter to run and which of the fixture's three pictures to read back.
enum class Picture { Blade, SectionMaxi, SectionMini };

struct FarViewCase {
    const char* name;
    const char* fixture;
    // Runs after the fixture file is read and painted once, so only this value differs between the
    // two paintings.
    std::function<void(TY_Rudder&, Single)> set;  // puts the far value into the project
    Picture picture;
    Long object;
};

// Hands back a reference, so a setter writes straight into the project's list. LBound spares it
// from assuming where numbering starts; the list must hold at least one node.
TY_PointUV& FirstNode(ZArray<TY_PointUV>& nodes)
{
    return nodes(nodes.LBound());
}

const FarViewCase kCases[] = {
    {"Z2AtMidspanBlade", "spade_container_200m.rud", [](TY_Rudder& p, Single v) { p.RudderData.ZMid(2) = v; },
     Picture::Blade, kBladeGeometryObject},
    {"Z2AtMidspanStock", "spade_container_200m.rud", [](TY_Rudder& p, Single v) { p.RudderData.ZMid(2) = v; },
     Picture::Blade, kStockObject},
    {"Z2AtMidspanMiniature", "spade_container_200m.rud",
     [](TY_Rudder& p, Single v) { p.RudderData.ZMid(2) = v; }, Picture::SectionMini, kBladeSectionObject},
    {"BladeNodeStiffening", "spade_container_200m.rud",
     [](TY_Rudder& p, Single v) { FirstNode(p.RudderData.Blade.Contour.Nodes).u = v; }, Picture::Blade,
     kStiffeningObject},
    {"BladeNodeSection", "spade_container_200m.rud",
     [](TY_Rudder& p, Single v) { FirstNode(p.RudderData.Blade.Contour.Nodes).v = v; }, Picture::SectionMaxi,
     kBladeSectionObject},
    {"StockAbscissa", "spade_container_200m.rud", [](TY_Rudder& p, Single v) { p.RudderData.X = v; },
     Picture::Blade, kBladeGeometryObject},
    {"SectionNode", "spade_container_200m.rud",
     [](TY_Rudder& p, Single v) {
         // The far value goes into section 1, so that section is made the current one.
         p.RudderData.Blade.CurSection = 1;
         FirstNode(p.RudderData.Blade.Sections(1).Nodes).u = v;
     },
     Picture::SectionMaxi, kBladeSectionObject},
    {"HornSectionNode", "semispade_bulk_180m.rud",
     [](TY_Rudder& p, Single v) {
         TY_HornData& horn = p.RudderData.Horn;
         // CurHornSection takes what HornListPosition gives for section 1, not the bare number as
         // CurSection does.
         horn.CurHornSection = HornListPosition(horn, 1);
         FirstNode(horn.HornSectH(1).Nodes).v = v;
     },
     Picture::SectionMaxi, kHornSectionObject},
    {"HornSketch", "semispade_bulk_180m.rud", [](TY_Rudder& p, Single v) { p.RudderData.Horn.d = v; },
     Picture::SectionMini, kHornSectionObject},
    {"BoltCentre", "semispade_cargo_120m.rud",
     [](TY_Rudder& p, Single v) { FirstNode(p.RudderData.Coupling.Flange.Bolts.Nodexy).u = v; }, Picture::Blade,
     kCouplingObject},
};

// Failure messages name the case.
void PrintTo(const FarViewCase& c, std::ostream* os)
{
    *os << c.name;
}

// All three are finite as Single, but squaring 1e30 would pass its limit of about 3.4e38. The
// negative value reaches out the other way.
const Single kFarValues[] = {1e6f, 1e30f, -1e30f};

// ViewTest already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FarValueViews : public ViewTest, public testing::WithParamInterface<std::tuple<FarViewCase, Single>> {
protected:
    QImage Paint(Picture which, Long object)
    {
        // Changes the global options; ViewTest's TearDown puts them back.
        TraceInfo.CurrentObject = object;
        switch (which) {
        case Picture::Blade:
            PaintBladeView(blade, project, TraceInfo, 0);
            return blade.Image();
        case Picture::SectionMaxi:
            PaintSectionMaxi(maxi, project, TraceInfo);
            return maxi.Image();
        case Picture::SectionMini:
            PaintSectionMini(mini, project, TraceInfo);
            return mini.Image();
        }
        return {};
    }

    // The names matter: ComputeDrawingWindow, for one, refuses a picture whose name it does not
    // know.
    ViewPicture blade{QStringLiteral("PIC_Rudder"), QSize(500, 700)};
    ViewPicture maxi{QStringLiteral("PIC_Rudd_Maxi"), QSize(600, 420)};
    ViewPicture mini{QStringLiteral("PIC_Rudd_Mini"), QSize(600, 300)};
};

TEST_P(FarValueViews, LeaveThePictureBlank)
{
    const auto& [c, value] = GetParam();
    Open(c.fixture);
    // Without ink here, a blank picture later would prove nothing. The second painting reuses the
    // same picture, so it must also clear this drawing.
    ASSERT_GT(InkedPixels(Paint(c.picture, c.object)), 0) << "drawn with the file's values";
    c.set(project, value);
    EXPECT_EQ(InkedPixels(Paint(c.picture, c.object)), 0);
}

std::string FarViewCaseName(const testing::TestParamInfo<std::tuple<FarViewCase, Single>>& info)
{
    // In the order of kFarValues, and as many. Combine varies its last list fastest, so index 4 is
    // case 1 with value 4 % 3 = 1: Z2AtMidspanStockHuge.
    static const char* const kValueNames[] = {"Million", "Huge", "MinusHuge"};
    return std::string(std::get<0>(info.param).name) + kValueNames[info.index % std::size(kFarValues)];
}

INSTANTIATE_TEST_SUITE_P(KeptFarValues, FarValueViews,
                         testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kFarValues)), FarViewCaseName);

}  // namespace
