#include "LabelMemory.h"

#include <QFont>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <utility>

namespace rudder {

namespace {

// So many labels are remembered, those of a few views of the largest
// projects; past them, the memory starts afresh. Never destroyed: the views
// are drawn until the program ends.
constexpr qsizetype kMostRememberedLabels = 16384;

QHash<QByteArray, RememberedLabel>& Memory()
{
    static auto* memory = new QHash<QByteArray, RememberedLabel>;
    return *memory;
}

QHash<QByteArray, ScaledPlace>& ScaledMemory()
{
    static auto* memory = new QHash<QByteArray, ScaledPlace>;
    return *memory;
}

}  // namespace

LabelKey::LabelKey(const DeviceContext& dc, Scale scale)
{
    const QPainter& painter = dc.Painter();
    const QFont& font = painter.font();
    const QPaintDevice* device = painter.device();
    *this << font.family() << qint64(font.pixelSize()) << qint64(font.weight()) << qint64(font.style())
          << qint64(device ? device->devType() : 0) << qint64(device ? device->logicalDpiY() : 0) << dc.WidestLine()
          << dc.DeviceUnitsPerMm();
    if (scale == Scale::kThis) {
        const QTransform mapping = painter.combinedTransform();
        *this << mapping.m11() << mapping.m22() << mapping.dx() << mapping.dy() << dc.Window();
    }
}

LabelKey& LabelKey::operator<<(qint64 value)
{
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
}

LabelKey& LabelKey::operator<<(double value)
{
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
}

LabelKey& LabelKey::operator<<(const QString& text)
{
    *this << qint64(text.size());
    bytes_.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
    return *this;
}

LabelKey& LabelKey::operator<<(const QPoint& point)
{
    return *this << qint64(point.x()) << qint64(point.y());
}

LabelKey& LabelKey::operator<<(const QRect& box)
{
    return *this << box.topLeft() << box.bottomRight();
}

LabelKey& LabelKey::operator<<(const QPolygon& polygon)
{
    *this << qint64(polygon.size());
    for (const QPoint& point : polygon)
        *this << point;
    return *this;
}

const RememberedLabel* Remembered(const LabelKey& key)
{
    const QHash<QByteArray, RememberedLabel>& memory = Memory();
    const auto found = memory.constFind(key.Bytes());
    return found == memory.constEnd() ? nullptr : &*found;
}

const ScaledPlace* RememberedAtAnyScale(const LabelKey& key)
{
    const QHash<QByteArray, ScaledPlace>& memory = ScaledMemory();
    const auto found = memory.constFind(key.Bytes());
    return found == memory.constEnd() ? nullptr : &*found;
}

void RememberAtAnyScale(const LabelKey& key, const ScaledPlace& place)
{
    QHash<QByteArray, ScaledPlace>& memory = ScaledMemory();
    if (memory.size() >= kMostRememberedLabels && !memory.contains(key.Bytes()))
        memory.clear();
    memory.insert(key.Bytes(), place);
}

void ForgetLabels()
{
    Memory().clear();
    ScaledMemory().clear();
}

void Remember(const LabelKey& key, RememberedLabel label)
{
    QHash<QByteArray, RememberedLabel>& memory = Memory();
    if (memory.size() >= kMostRememberedLabels && !memory.contains(key.Bytes()))
        memory.clear();
    // A "yes" resting on the item of the one before is checked once.
    std::vector<DrawnWitness>& yeses = label.drawn.yeses;
    yeses.erase(std::unique(yeses.begin(), yeses.end()), yeses.end());
    memory.insert(key.Bytes(), std::move(label));
}

}  // namespace rudder
