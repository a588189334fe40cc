#include "ProgramLogo.h"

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

QIcon ProgramIcon()
{
    QIcon icon;
    for (int height : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(LogoPixmap(height));
    return icon;
}
