// The memory of the drawings' images: kept when an image is released and
// serving the next, never while a copy of the image still reads it, and
// touched ahead for the first drawings.
#include "graphics/PictureMemory.h"

#include <QPainter>

#include <gtest/gtest.h>

TEST(PictureMemoryTest, AReleasedImageServesTheNextOneOfItsSizeOrSmaller)
{
    const QSize size(640, 480);
    const uchar* memory = nullptr;
    {
        QImage first = NewPictureImage(size);
        memory = first.constBits();
    }
    const qsizetype kept = KeptPictureMemory();
    for (const QSize next : {size, QSize(600, 400)}) {
        QImage image = NewPictureImage(next);
        EXPECT_EQ(image.constBits(), memory) << next.width();
        EXPECT_EQ(image.size(), next);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
    }
    EXPECT_EQ(KeptPictureMemory(), kept);
}

TEST(PictureMemoryTest, ACopyOfAnImageKeepsItsMemoryFromTheNextImage)
{
    const QSize size(320, 200);
    QImage copy;
    {
        QImage image = NewPictureImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::blue);
        copy = image;
    }
    QImage next = NewPictureImage(size, QImage::Format_ARGB32_Premultiplied);
    EXPECT_NE(next.constBits(), copy.constBits());
    QPainter(&next).fillRect(next.rect(), Qt::red);
    EXPECT_EQ(copy.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(next.pixelColor(10, 10), QColor(Qt::red));
}

TEST(PictureMemoryTest, MemoryReservedAheadServesTheFirstImages)
{
    const QSize size(900, 700);
    ReservePictureMemory(size, 2);
    const qsizetype kept = KeptPictureMemory();
    // Reserving again what is already kept touches nothing more.
    ReservePictureMemory(size, 2);
    EXPECT_EQ(KeptPictureMemory(), kept);
    const QImage maxi = NewPictureImage(QSize(900, 400));
    const QImage mini = NewPictureImage(QSize(900, 290));
    EXPECT_EQ(KeptPictureMemory(), kept);
}
