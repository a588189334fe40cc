// The program's style: the message icons are the program's own; the tool
// bars' extension icons are the platform style's own, fetched when first
// drawn; every other icon passes through.
// A line edit's frame, kept as an image under Fusion, looks as the platform
// style draws it.
#include "../ProgramStyle.h"

#include "ForeignIconTheme.h"
#include "MainWindowFixture.h"

#include "graphics/MessageIcons.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

#include <gtest/gtest.h>

namespace {

QImage Drawn(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

// The frame drawn by the style on a sheet of the window's colour, away from
// the sheet's corner.
QImage Drawn(const QStyle& style, const QStyleOptionFrame& frame)
{
    QImage sheet(QSize(140, 40), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(frame.palette.window().color());
    QPainter painter(&sheet);
    style.drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter);
    return sheet;
}

// The largest difference of one colour channel between two images of a
// size.
int LargestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            for (int channel : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)})
                largest = std::max(largest, std::abs(channel));
        }
    return largest;
}

}  // namespace

TEST(ProgramStyleTest, IconsAreThePlatformStylesOwn)
{
    EnsureApplication();
    ProgramStyle style;
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_TitleBarMenuButton}) {
        const QIcon icon = style.standardIcon(which);
        ASSERT_FALSE(icon.isNull()) << which;
        EXPECT_EQ(Drawn(icon), Drawn(style.baseStyle()->standardIcon(which))) << which;
    }
}

// A message box shows the program's own icons, whatever icon theme the
// desktop offers: its first show does not search it.
TEST(ProgramStyleTest, MessageIconsAreTheProgramsWhateverTheDesktopsTheme)
{
    EnsureApplication();
    const ForeignIconTheme theme;
    ProgramStyle style;
    const std::pair<QStyle::StandardPixmap, MsgIcon> kinds[] = {
        {QStyle::SP_MessageBoxInformation, MsgIcon::Information},
        {QStyle::SP_MessageBoxWarning, MsgIcon::Exclamation},
        {QStyle::SP_MessageBoxCritical, MsgIcon::Critical},
        {QStyle::SP_MessageBoxQuestion, MsgIcon::Question},
    };
    for (const auto& [which, kind] : kinds)
        EXPECT_EQ(Drawn(style.standardIcon(which)), Drawn(MessageIcon(kind))) << which;
}

TEST(ProgramStyleTest, LineEditFramesLookAsThePlatformStyleDrawsThem)
{
    EnsureApplication();
    ProgramStyle style;
    QPalette greyed = QApplication::palette();
    greyed.setColor(QPalette::Window, QColor(0xC8, 0xC8, 0xC8));
    greyed.setColor(QPalette::Highlight, Qt::darkGreen);
    QStyleOptionFrame frame;
    frame.rect = QRect(13, 7, 96, 22);
    frame.lineWidth = 1;
    // Each state is drawn twice: the second time from the kept image, which
    // must be the one of that state and palette.
    for (const QPalette& palette : {QApplication::palette(), greyed})
        for (QStyle::State state : {QStyle::State(QStyle::State_Enabled),
                                    QStyle::State_Enabled | QStyle::State_HasFocus, QStyle::State(QStyle::State_None),
                                    QStyle::State_Enabled | QStyle::State_ReadOnly})
            for (int time = 1; time <= 2; ++time) {
                frame.palette = palette;
                frame.state = state;
                const QImage platform = Drawn(*style.baseStyle(), frame);
                EXPECT_LE(LargestDifference(Drawn(style, frame), platform), 1)
                    << "state " << int(state) << ", time " << time;
            }
}
