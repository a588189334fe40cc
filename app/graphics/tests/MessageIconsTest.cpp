// The program's message icons: each kind drawn at every size it is offered
// at and at twice it, filling its square about its centre and leaving the
// corners of its round signs clear, each kind unlike the others.
#include "graphics/MessageIcons.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

constexpr MsgIcon kKinds[] = {MsgIcon::Information, MsgIcon::Exclamation, MsgIcon::Critical, MsgIcon::Question};

TEST(MessageIcons, EachKindFillsItsSquareAtEverySize)
{
    for (MsgIcon kind : kKinds)
        for (int side : {16, 24, 32, 48, 64}) {
            SCOPED_TRACE(testing::Message() << int(kind) << " at " << side);
            const QImage image = MessageIcon(kind).pixmap(side, side).toImage();
            ASSERT_EQ(image.size(), QSize(side, side));
            EXPECT_GT(qAlpha(image.pixel(side / 2, side / 2)), 200) << "drawn about its centre";
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "its corner clear";
            const QPixmap sharp = MessageIcon(kind).pixmap(QSize(side, side), 2.0);
            EXPECT_EQ(sharp.size(), QSize(2 * side, 2 * side)) << "drawn at twice the size on a screen that asks";
        }
}

TEST(MessageIcons, EachKindIsUnlikeTheOthersAndNoneHasNoIcon)
{
    for (MsgIcon one : kKinds)
        for (MsgIcon other : kKinds)
            EXPECT_TRUE(one == other
                        || MessageIcon(one).pixmap(32, 32).toImage() != MessageIcon(other).pixmap(32, 32).toImage())
                << int(one) << " like " << int(other);
    EXPECT_TRUE(MessageIcon(MsgIcon::None).isNull());
}

}  // namespace
