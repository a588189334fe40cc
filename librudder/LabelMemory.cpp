#include "LabelMemory.h"

#include <QFont>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <iterator>
#include <list>
#include <utility>
#include <variant>

namespace rudder {

namespace {

// A label's search or its place at any scale, with the bytes it holds.
struct Entry {
    QByteArray key;
    std::variant<RememberedLabel, ScaledPlace, RememberedRows> kept;
    size_t bytes = 0;
};

// The labels remembered, the one used last first; past the bound, those
// used longest ago are forgotten. Never destroyed: the views are drawn
// until the program ends.
struct Memory {
    explicit Memory(size_t most) : bound(most) {}

    const size_t bound;
    std::list<Entry> entries;
    QHash<QByteArray, std::list<Entry>::iterator> byKey;
    size_t bytes = 0;
};

Memory& TheMemory()
{
    static auto* memory = new Memory(kLabelMemoryBytes);
    return *memory;
}

// The callouts' columns, apart from the labels, so that they never crowd
// out a label's search or its place at another scale.
Memory& TheColumns()
{
    static auto* memory = new Memory(kColumnMemoryBytes);
    return *memory;
}

template <class T>
size_t VectorBytes(const std::vector<T>& values)
{
    return values.capacity() * sizeof(T);
}

// What an entry holds on the heap: its node in the list (itself and two
// links) and in the hash (the key and where the entry stands), its key's
// bytes, and what its search logged.
size_t EntryBytes(const Entry& entry)
{
    constexpr size_t kNodes =
        sizeof(Entry) + 2 * sizeof(void*) + sizeof(QByteArray) + sizeof(std::list<Entry>::iterator);
    size_t bytes = kNodes + size_t(entry.key.capacity());
    if (const auto* label = std::get_if<RememberedLabel>(&entry.kept))
        bytes += VectorBytes(label->drawn.noes) + VectorBytes(label->drawn.yeses) + VectorBytes(label->suited);
    if (const auto* rows = std::get_if<RememberedRows>(&entry.kept))
        bytes += VectorBytes(rows->rowOf);
    return bytes;
}

void Forget(Memory& memory, std::list<Entry>::iterator entry)
{
    memory.bytes -= entry->bytes;
    memory.byKey.remove(entry->key);
    memory.entries.erase(entry);
}

// The entry under the key, made the one used last; null when none is.
Entry* Used(Memory& memory, const LabelKey& key)
{
    const auto found = memory.byKey.constFind(key.Bytes());
    if (found == memory.byKey.constEnd())
        return nullptr;
    memory.entries.splice(memory.entries.begin(), memory.entries, *found);
    return &memory.entries.front();
}

// Keeps the entry in place of any other under its key, and forgets those
// used longest ago past the bound (the entry itself when it alone is more).
void Keep(Memory& memory, Entry entry)
{
    if (const auto old = memory.byKey.constFind(entry.key); old != memory.byKey.constEnd())
        Forget(memory, *old);
    entry.key.squeeze();
    entry.bytes = EntryBytes(entry);
    memory.bytes += entry.bytes;
    memory.entries.push_front(std::move(entry));
    memory.byKey.insert(memory.entries.front().key, memory.entries.begin());
    while (memory.bytes > memory.bound)
        Forget(memory, std::prev(memory.entries.end()));
}

}  // namespace

LabelKey::LabelKey(const DeviceContext& dc, Scale scale)
{
    *this << qint64(scale);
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
    Entry* entry = Used(TheMemory(), key);
    return entry ? std::get_if<RememberedLabel>(&entry->kept) : nullptr;
}

const ScaledPlace* RememberedAtAnyScale(const LabelKey& key)
{
    Entry* entry = Used(TheMemory(), key);
    return entry ? std::get_if<ScaledPlace>(&entry->kept) : nullptr;
}

void RememberAtAnyScale(const LabelKey& key, const ScaledPlace& place)
{
    Keep(TheMemory(), {key.Bytes(), place});
}

void Remember(const LabelKey& key, RememberedLabel label)
{
    // A "yes" resting on the item of the one before is checked once.
    std::vector<DrawnWitness>& yeses = label.drawn.yeses;
    yeses.erase(std::unique(yeses.begin(), yeses.end()), yeses.end());
    // Kept as long as they are, no longer than they grew.
    yeses.shrink_to_fit();
    label.drawn.noes.shrink_to_fit();
    label.suited.shrink_to_fit();
    Keep(TheMemory(), {key.Bytes(), std::move(label)});
}

const RememberedRows* RememberedColumn(const LabelKey& key)
{
    Entry* entry = Used(TheColumns(), key);
    return entry ? std::get_if<RememberedRows>(&entry->kept) : nullptr;
}

void RememberColumn(const LabelKey& key, RememberedRows rows)
{
    rows.rowOf.shrink_to_fit();
    Keep(TheColumns(), {key.Bytes(), std::move(rows)});
}

size_t LabelMemoryBytes()
{
    return TheMemory().bytes;
}

void ForgetLabels()
{
    for (Memory* memory : {&TheMemory(), &TheColumns()}) {
        memory->byKey.clear();
        memory->entries.clear();
        memory->bytes = 0;
    }
}

}  // namespace rudder
