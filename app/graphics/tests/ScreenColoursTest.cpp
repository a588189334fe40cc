// The colours of the screen drawings as a user sees them: every line and
// label of every view of every fixture project stands out against the
// white picture at a contrast ratio of at least 3 : 1, on a desktop whose
// button colours are light.
#include "graphics/BladeView.h"
#include "graphics/SectionView.h"
#include "graphics/ViewPicture.h"

#include "core/ColourContrast.h"
#include "core/DrawingDefaults.h"
#include "core/InputObjects.h"

#include "GraphicsFixtures.h"

#include <QFont>

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

const char* const kColourFixtures[] = {
    "yacht_spade_42m.rud",      "coaster_3bearing_ice.rud", "inland_cargo_110m.rud",
    "semispade_cargo_120m.rud", "semispade_bulk_180m.rud",  "spade_container_200m.rud",
};

// A desktop with light buttons, the faces almost white.
class LightButtonsUi : public FakeUi {
public:
    Long SystemColor(SystemColorRole role) override
    {
        switch (role) {
        case SystemColorRole::ButtonShadow: return RgbColour(160, 160, 160);
        case SystemColorRole::ButtonFace: return RgbColour(239, 239, 239);
        default: return FakeUi::SystemColor(role);
        }
    }
};

// The fills under the lines: web faces, bolts, plate zones and the
// highlighted plate. They are areas, not lines or labels.
bool IsFill(QRgb colour, const TY_TraceInfo& options)
{
    const Long highlight = options.Colours.First(11);
    return colour == qRgb(0xD0, 0xD0, 0xD0) || colour == qRgb(0x55, 0xFF, 0xFF)
           || colour == qRgb(highlight & 0xFF, (highlight >> 8) & 0xFF, (highlight >> 16) & 0xFF);
}

Long ColourValue(QRgb colour)
{
    return RgbColour(qRed(colour), qGreen(colour), qBlue(colour));
}

class ScreenColoursTest : public ViewTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Texts drawn without smoothing: every pixel of a label is in its
        // colour.
        font_ = QGuiApplication::font();
        QFont sharp = font_;
        sharp.setStyleStrategy(QFont::NoAntialias);
        QGuiApplication::setFont(sharp);
        TraceInfo = ScreenTraceInfo();
    }
    void TearDown() override
    {
        QGuiApplication::setFont(font_);
        ViewTest::TearDown();
    }

    // Counts the pixels of each colour of the picture's drawing.
    void Collect(const ViewPicture& picture, const std::string& view)
    {
        const QImage& image = picture.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb colour = image.pixel(x, y) | 0xFF000000;
                if (colour != qRgb(255, 255, 255) && !IsFill(colour, TraceInfo))
                    if (++pixels_[colour] == 1)
                        seenIn_[colour] = view;
            }
    }

    void ExpectEveryColourStandsOut() const
    {
        ASSERT_FALSE(pixels_.empty());
        for (const auto& [colour, count] : pixels_) {
            std::ostringstream what;
            what << GetParam() << ": colour " << qRed(colour) << ", " << qGreen(colour) << ", " << qBlue(colour)
                 << " (" << count << " pixels, first in the " << seenIn_.at(colour) << ")";
            EXPECT_GE(ContrastRatio(ColourValue(colour), kScreenPictureBackground), 3.0) << what.str();
        }
    }

    LightButtonsUi lightButtons_;

private:
    QFont font_;
    std::map<QRgb, int> pixels_;
    std::map<QRgb, std::string> seenIn_;
};

TEST_P(ScreenColoursTest, EveryLineAndLabelStandsOutOnThePicture)
{
    Open(GetParam());
    struct BladeView {
        Long object;
        Integer page;
        const char* name;
    };
    const BladeView bladeViews[] = {
        {kStockObject, 0, "stock view"},
        {kBladeGeometryObject, 0, "blade geometry view"},
        {kStiffeningObject, kStiffenersPage, "stiffener view"},
        {kStiffeningObject, kPlatesPage, "plate view"},
        {kCouplingObject, 0, "coupling view"},
    };
    for (const BladeView& view : bladeViews) {
        ViewPicture picture(QStringLiteral("PIC_Rudder"), {500, 700});
        TraceInfo.CurrentObject = view.object;
        PaintBladeView(picture, project, TraceInfo, view.page);
        Collect(picture, view.name);
    }
    for (Long object : {kBladeSectionObject, kHornSectionObject}) {
        TraceInfo.CurrentObject = object;
        ViewPicture maxi(QStringLiteral("PIC_Rudd_Maxi"), {500, 400});
        PaintSectionMaxi(maxi, project, TraceInfo);
        Collect(maxi, "enlarged section");
        ViewPicture mini(QStringLiteral("PIC_Rudd_Mini"), {500, 300});
        PaintSectionMini(mini, project, TraceInfo);
        Collect(mini, "whole-rudder view");
    }
    ExpectEveryColourStandsOut();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ScreenColoursTest, testing::ValuesIn(kColourFixtures),
                         [](const auto& info) { return "Fixture" + std::to_string(info.index); });

}  // namespace
