// Where the main window opens: where it stood when it was last closed, kept
// in the section "Window" of the settings file, or, on the first start, the
// whole area the screen leaves to windows.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

#include <optional>

// The window's geometry when not maximised (pixels of the desktop, the
// frame left out) and whether it was maximised.
struct WindowPlace {
    QRect geometry;
    bool maximised = false;
};

// The place kept in the settings file; none when the section is missing or
// a key is missing or not a whole number, or the size is not positive.
std::optional<WindowPlace> ReadWindowPlace(const QString& fileName);
// Keeps the place in the settings file; every other line stays as it was.
// False when the file could not be written.
bool WriteWindowPlace(const WindowPlace& place, const QString& fileName);

// The geometry the window opens at (its frame left out) so that the window
// with its frame lies in the screen's available area: the kept one, shrunk
// when larger and moved in when it lies partly or wholly outside; when none
// is kept, the whole area. A title bar outside the area could not be
// grabbed to move the window back.
QRect OpeningGeometry(const std::optional<WindowPlace>& kept, const QRect& available, const QMargins& frame);

// The window's place once it is shown under a window manager, which frames
// the window only then and may move it again while it does so: the window
// is looked at again and again, and placed at its opening geometry while
// its frame is known and it does not lie there, until it has lain there for
// kSettledLooks looks in a row.
class FramedPlacing {
public:
    static constexpr int kSettledLooks = 8;

    explicit FramedPlacing(const WindowPlace& kept) : kept_(kept) {}

    // The geometry to give the window after a look at it, from its frame
    // margins as the window system tells them, its geometry (frame left
    // out) and the screen's available area; none to leave it where it is.
    // Frame margins that are all zero or have a side below zero, as told
    // while the manager puts its frame around the window, are not known yet.
    std::optional<QRect> Look(const QMargins& frame, const QRect& geometry, const QRect& available);
    // Whether the window has lain at its place long enough to be left alone.
    bool Settled() const { return looksInPlace_ >= kSettledLooks; }

private:
    WindowPlace kept_;
    int looksInPlace_ = 0;
};
