/*
 * Replaces two parts of the base style's work with cheaper ones. An icon request ends in a message
 * icon, in a call passed on to the base style, or in a deferred icon whose engine asks the base
 * style once and then forwards each call to the icon it got. A line edit's frame goes through Qt's
 * pixmap cache, which all widgets share, when the style and the painter allow it; other primitives
 * are drawn by the base style as usual.
 */
#include "ProgramStyle.h"

#include "graphics/MessageIcons.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOption>

namespace {

// An icon of the base style, asked for at its first use.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : style_(style), which_(which), direction_(direction)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size comes in device pixels, while QIcon::pixmap expects a size before scaling:
        // 48x48 at scale 2 asks for 24x24 at ratio 2.
        return Icon().pixmap(size / scale, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

    // Only the real icon can answer this, so even this question fetches it.
    bool isNull() override { return Icon().isNull(); }

    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    // Each override goes through here, so the fetch happens once, whichever is called first. The
    // flag is kept apart from the icon so that a null icon is not asked for again.
    const QIcon& Icon()
    {
        if (!fetched_) {
            QStyleOption option;
            option.direction = direction_;
            icon_ = style_->standardIcon(which_, &option);
            fetched_ = true;
        }
        return icon_;
    }

    // Not owned: the style must live until the icon has been fetched, and is not used afterwards.
    const QStyle* style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    QIcon icon_;
    bool fetched_ = false;
};

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const
{
    switch (which) {
    case SP_MessageBoxInformation: return MessageIcon(MsgIcon::Information);
    case SP_MessageBoxWarning: return MessageIcon(MsgIcon::Exclamation);
    case SP_MessageBoxCritical: return MessageIcon(MsgIcon::Critical);
    case SP_MessageBoxQuestion: return MessageIcon(MsgIcon::Question);
    default: break;
    }
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // Only the direction is kept from the option, because the caller's option need not outlive
    // this call while the icon does.
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    // The engine gets the base style, not this one: asking this style again would only yield
    // another deferred icon. QIcon takes ownership of the engine.
    return QIcon(new DeferredStandardIcon(baseStyle(), which, direction));
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_FrameLineEdit || !frame || !DrawsFramesAsImages(*painter))
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    const qreal ratio = painter->device()->devicePixelRatio();
    // The key holds what changes the image. The position is left out, so that equal frames in
    // different places share one image.
    const QString key = QStringLiteral("ProgramStyle-line-edit-frame-%1x%2-%3-%4-%5-%6")
                            .arg(frame->rect.width())
                            .arg(frame->rect.height())
                            .arg(int(frame->state))
                            .arg(frame->lineWidth)
                            .arg(frame->palette.cacheKey())
                            .arg(ratio);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        // The image has device pixels: a 200x22 frame at ratio 1.5 takes 300x33. A new pixmap's
        // content is undefined, hence the transparent fill.
        drawn = QPixmap(frame->rect.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        QPainter onImage(&drawn);
        QProxyStyle::drawPrimitive(element, &atOrigin, &onImage, widget);
        // Painting must end before the cache takes its copy of the pixmap.
        onImage.end();
        QPixmapCache::insert(key, drawn);
    }
    painter->drawPixmap(frame->rect.topLeft(), drawn);
}

bool ProgramStyle::DrawsFramesAsImages(const QPainter& painter) const
{
    // Transform types are ordered by complexity, so this admits no transform or a mere shift, and
    // refuses scaling, rotation and beyond.
    return baseStyle()->name() == QLatin1String("fusion") && painter.transform().type() <= QTransform::TxTranslate;
}
