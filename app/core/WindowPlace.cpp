/*
 * Keeps the main window's place as five whole numbers in one section of a settings file and works
 * out where the window opens on the present screen. The fitting is done on the window with its
 * frame, which is then taken off again, as a kept geometry leaves it out. FramedPlacing repeats
 * that fitting at each look with a known frame and counts the looks that found the window in
 * place.
 */
#include "WindowPlace.h"

#include "Settings.h"

#include <algorithm>
#include <utility>

namespace {

const QString kWindow = QStringLiteral("Window");
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kMaximised = QStringLiteral("Maximized");

// The whole number the key holds; none when it is missing or holds
// anything else.
std::optional<int> ReadWholeNumber(const QString& key, const QString& fileName)
{
    bool ok = false;
    const int value = ReadProfileString(kWindow, key, QString(), fileName).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The start of a span of the given length moved into [low, low + room), as
// far to its old place as the room allows.
int MovedInto(int start, int length, int low, int room)
{
    // The length must not exceed the room, or clamp would get its bounds reversed; the caller
    // shrinks it first. A start of 1800 with length 400 in a room of 1920 from 0 becomes 1520.
    return std::clamp(start, low, low + room - length);
}

}  // namespace

std::optional<WindowPlace> ReadWindowPlace(const QString& fileName)
{
    const std::optional<int> left = ReadWholeNumber(kLeft, fileName);
    const std::optional<int> top = ReadWholeNumber(kTop, fileName);
    const std::optional<int> width = ReadWholeNumber(kWidth, fileName);
    const std::optional<int> height = ReadWholeNumber(kHeight, fileName);
    const std::optional<int> maximised = ReadWholeNumber(kMaximised, fileName);
    // One unusable key drops the whole place. Left and top may be negative, since a desktop can
    // reach left of or above its origin.
    if (!left || !top || !width || !height || !maximised || *width <= 0 || *height <= 0)
        return std::nullopt;
    return WindowPlace{QRect(*left, *top, *width, *height), *maximised != 0};
}

bool WriteWindowPlace(const WindowPlace& place, const QString& fileName)
{
    const QRect& g = place.geometry;
    const std::pair<QString, int> keys[] = {
        {kLeft, g.left()}, {kTop, g.top()}, {kWidth, g.width()}, {kHeight, g.height()},
        {kMaximised, place.maximised ? 1 : 0},
    };
    bool written = true;
    // The write stands before "&& written", so a key that fails does not keep the later ones from
    // being tried.
    for (const auto& [key, value] : keys)
        written = WriteProfileString(kWindow, key, QString::number(value), fileName) && written;
    return written;
}

QRect OpeningGeometry(const std::optional<WindowPlace>& kept, const QRect& available, const QMargins& frame)
{
    if (!kept)
        return available.marginsRemoved(frame);
    const QRect framed = kept->geometry.marginsAdded(frame);
    const int width = std::min(framed.width(), available.width());
    const int height = std::min(framed.height(), available.height());
    const QRect fitted(MovedInto(framed.left(), width, available.left(), available.width()),
                       MovedInto(framed.top(), height, available.top(), available.height()), width, height);
    return fitted.marginsRemoved(frame);
}

std::optional<QRect> FramedPlacing::Look(const QMargins& frame, const QRect& geometry, const QRect& available)
{
    const bool known = !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0
                       && frame.bottom() >= 0;
    if (!known)
        return std::nullopt;
    // Worked out afresh each time, so the target follows a change in the frame margins or the
    // available area.
    const QRect place = OpeningGeometry(kept_, available, frame);
    if (geometry == place) {
        ++looksInPlace_;
        return std::nullopt;
    }
    // A single look elsewhere cancels the run: after seven looks in place, eight more are needed.
    looksInPlace_ = 0;
    return place;
}
