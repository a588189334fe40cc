/*
 * Holds an image, the painter working on it and the mapping from pixels to user coordinates.
 * BeginDrawing and EndDrawing bound the painter's life, while the image outlives it. The window
 * set by SetScale belongs to neither, so it survives a new drawing or size.
 */
#include "graphics/ViewPicture.h"

#include "graphics/PictureMemory.h"

#include <QPainter>

ViewPicture::ViewPicture(const QString& name, QSize size) : name_(name), size_(size) {}

ViewPicture::~ViewPicture()
{
    EndDrawing();
}

void ViewPicture::SetSize(QSize size)
{
    size_ = size;
}

void ViewPicture::SetLogicalDpi(double across, double down)
{
    dpiAcross_ = across > 0 ? across : kDefaultLogicalDpi;
    dpiDown_ = down > 0 ? down : kDefaultLogicalDpi;
}

QSizeF ViewPicture::SizeInTwips() const
{
    return {size_.width() * kTwipsPerInch / dpiAcross_, size_.height() * kTwipsPerInch / dpiDown_};
}

UserScale ViewPicture::Scale() const
{
    if (hasWindow_)
        return window_;
    return {0, 0, Single(size_.width()), Single(size_.height())};
}

void ViewPicture::SetScale(Single left, Single top, Single right, Single bottom)
{
    // The extents keep their sign: top 4 and bottom -2 store a height of -6, and y then grows
    // upwards.
    window_ = {left, top, right - left, bottom - top};
    hasWindow_ = true;
}

QPointF ViewPicture::ToUser(QPointF pixel) const
{
    const UserScale scale = Scale();
    // An empty picture divides by 1 instead of 0.
    const double width = size_.width() > 0 ? size_.width() : 1;
    const double height = size_.height() > 0 ? size_.height() : 1;
    return {scale.ScaleLeft + pixel.x() * scale.ScaleWidth / width,
            scale.ScaleTop + pixel.y() * scale.ScaleHeight / height};
}

void ViewPicture::BeginDrawing()
{
    // The old painter must end before its image is replaced or filled.
    EndDrawing();
    // A drawing at the size of the last one reuses its memory.
    const QSize size = size_.expandedTo(QSize(1, 1));
    if (image_.size() != size)
        image_ = NewPictureImage(size);
    image_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setBackground(Qt::white);
}

void ViewPicture::Clear()
{
    if (painter_) {
        painter_->save();
        // World transform and window mapping both go off so that the image's rectangle counts in
        // pixels; restore brings the mapping back.
        painter_->resetTransform();
        painter_->setViewTransformEnabled(false);
        painter_->eraseRect(image_.rect());
        painter_->restore();
    } else {
        image_.fill(Qt::white);
    }
}

void ViewPicture::EndDrawing()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}
