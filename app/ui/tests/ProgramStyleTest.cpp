// The program's style: the tool bars' extension icons are the platform
// style's own, fetched when first drawn; every other icon passes through.
#include "../ProgramStyle.h"

#include "MainWindowFixture.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QImage Drawn(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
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
