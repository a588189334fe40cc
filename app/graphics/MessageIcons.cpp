/*
 * Draws the message icons as vector shapes and wraps them in an icon engine, so that Qt gets a
 * drawing made for the size it asks. Direct painting and the engine's paint and pixmap all end in
 * PaintMessageIcon, which maps a 32-unit square onto the target, sets the rim pen and hands over
 * to the painter of the kind. Those painters rely on that scale and pen, and may change pen and
 * brush freely because the caller's state is restored afterwards.
 */
#include "MessageIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace {

// The sizes an icon is offered at; it is drawn at any size asked.
constexpr int kOfferedSizes[] = {16, 24, 32, 48, 64};

const QColor kNoteBlue{30, 100, 200};
const QColor kWarningYellow{245, 190, 20};
const QColor kErrorRed{200, 40, 40};
// Translucent black darkens whichever fill the rim runs over, so one colour serves the blue,
// yellow and red signs.
const QColor kRim{0, 0, 0, 90};

// The sign of the icon, in a square of 32 units.
void PaintInformation(QPainter& painter)
{
    painter.setBrush(kNoteBlue);
    // With the rim pen 1 unit wide the disc reaches from 1 to 31 and stays inside the square of
    // 32.
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(16, 9), 2.4, 2.4);
    painter.drawRoundedRect(QRectF(13.8, 13, 4.4, 12.5), 1, 1);
}

void PaintWarning(QPainter& painter)
{
    const QPolygonF triangle({QPointF(16, 2), QPointF(30.5, 28.5), QPointF(1.5, 28.5)});
    painter.setBrush(kWarningYellow);
    painter.drawPolygon(triangle);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(14.3, 10, 3.4, 10.5), 1, 1);
    painter.drawEllipse(QPointF(16, 24.3), 2, 2);
}

void PaintError(QPainter& painter)
{
    painter.setBrush(kErrorRed);
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
    painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void PaintQuestion(QPainter& painter)
{
    painter.setBrush(kNoteBlue);
    painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QPainterPath hook;
    hook.moveTo(11.2, 12);
    // Runs from the left end of the circle (180°) through 250° clockwise, which Qt counts as
    // negative, to -70°: about (17.6, 15.9), where the curve down towards the dot takes over.
    hook.arcTo(QRectF(11.2, 6.6, 9.6, 9.6), 180, -250);
    hook.cubicTo(QPointF(17, 17.6), QPointF(16, 18.4), QPointF(16, 20.5));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 25), 2.1, 2.1);
}

class MessageIconEngine : public QIconEngine {
public:
    explicit MessageIconEngine(MsgIcon kind) : kind_(kind) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        PaintMessageIcon(*painter, rect, kind_);
    }

    // Also for a screen of more than one pixel a point, in its pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QPixmap pixmap(size);
        // A new pixmap has undefined contents, so the area around the sign must be cleared first.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        PaintMessageIcon(painter, QRectF(QPointF(0, 0), QSizeF(size)), kind_);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kOfferedSizes)
            sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new MessageIconEngine(kind_); }

private:
    MsgIcon kind_;
};

}  // namespace

void PaintMessageIcon(QPainter& painter, const QRectF& bounds, MsgIcon kind)
{
    const double side = std::min(bounds.width(), bounds.height());
    if (kind == MsgIcon::None || side <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // In a 48 by 32 rectangle at the origin, side is 32 and the drawing moves to (8, 0), which
    // centres the square; a side of 64 would scale it by 2.
    painter.translate(bounds.center() - QPointF(side / 2, side / 2));
    painter.scale(side / 32, side / 32);
    painter.setPen(QPen(kRim, 1));
    switch (kind) {
    case MsgIcon::Information: PaintInformation(painter); break;
    case MsgIcon::Exclamation: PaintWarning(painter); break;
    case MsgIcon::Critical: PaintError(painter); break;
    case MsgIcon::Question: PaintQuestion(painter); break;
    case MsgIcon::None: break;
    }
    painter.restore();
}

QIcon MessageIcon(MsgIcon kind)
{
    // QIcon takes ownership of the engine.
    return kind == MsgIcon::None ? QIcon() : QIcon(new MessageIconEngine(kind));
}
