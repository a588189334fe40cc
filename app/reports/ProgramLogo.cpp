#include "ProgramLogo.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace {

const QString kLogoResource = QStringLiteral(":/reports/logo.svg");

QSvgRenderer& LogoRenderer()
{
    static QSvgRenderer renderer(kLogoResource);
    return renderer;
}

} // namespace

double LogoAspectRatio()
{
    const QSizeF size = LogoRenderer().defaultSize();
    return size.height() > 0 ? size.width() / size.height() : 1.0;
}

void DrawLogo(QPainter& painter, const QRectF& bounds)
{
    LogoRenderer().render(&painter, bounds);
}

QPixmap LogoPixmap(int height)
{
    QPixmap pixmap(qMax(1, int(height * LogoAspectRatio() + 0.5)), qMax(1, height));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawLogo(painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    return pixmap;
}

namespace {

// The sizes the window icon offers: those a Linux desktop's window manager
// expects of a window's icon list (16, 32 and 48, and 64 and 128 for its
// larger views), which it scales to the size it shows. On X the program
// hands the icon over at every size it offers, drawn and copied to the
// display server while the window waits: a 256 size alone would cost more
// than all of these together, for no desktop that needs it.
constexpr int kIconHeights[] = {16, 32, 48, 64, 128};

// Draws the logo only when an icon is asked for at a size (any size, not
// only those offered).
class LogoIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        DrawLogo(*painter, FittedLogo(rect.size()).translated(rect.topLeft()));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return LogoPixmap(int(FittedLogo(size).height()));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int height : kIconHeights)
            sizes << QSize(qMax(1, int(height * LogoAspectRatio() + 0.5)), height);
        return sizes;
    }

    QIconEngine* clone() const override { return new LogoIconEngine; }

private:
    // The largest rectangle of the logo's proportions within the size.
    static QRectF FittedLogo(const QSize& size)
    {
        const double aspect = LogoAspectRatio();
        const double height = qMin(double(size.height()), size.width() / aspect);
        return QRectF(0, 0, height * aspect, height);
    }
};

}  // namespace

QIcon ProgramIcon()
{
    return QIcon(new LogoIconEngine);
}
