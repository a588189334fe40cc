// The real main window as the benchmarks drive it: started on a project as
// the program starts, shown at a size, an object chosen, the window resized
// as the window system resizes it, and the events let run until the window
// has settled (its forms made and filled, its drawings drawn, the window
// painted).
#pragma once

#include "ui/MainWindow.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QTemporaryDir;

// Qt's offscreen platform when the session has no display; called before
// the application is made.
void UseOffscreenWithoutDisplay();

// Settings of the benchmark's own in the folder, which the environment
// names for every process it starts: a work folder and no kept window
// place. False when they cannot be written. Called before the application is
// made.
bool UseBenchSettings(const QTemporaryDir& folder);

// Passes on every message but the offscreen platform's note, once a window,
// that it keeps no size hints.
void QuietPlatformNotes();

// Lets every posted event run: layouts, resizes, drawings and the paint of
// the window.
void Settle();

// Lets the events of the given time run, as a user's pause would.
void Idle(int milliseconds);

// Resizes the window as the window system does when a user drags its edge,
// and waits for the window to follow and be painted. Never inlined, so that
// callgrind can count one resize: --toggle-collect='*ResizeAsUser*'.
void ResizeAsUser(QWidget& window, QSize size);

// The processor time of the whole process so far, in seconds, the threads
// Qt paints with included.
double ProcessSeconds();

// Runs the benchmark's own program with the arguments, as a process of its
// own, and reads the seconds it writes; none when it fails or writes none.
std::optional<double> SecondsOfChild(const QStringList& arguments);

// A main window started on the project as the program starts, showing the
// general data, at the given size. Every message box is answered with its
// default button.
class StartedWindow {
public:
    StartedWindow(const QString& project, QSize size);
    ~StartedWindow();
    StartedWindow(const StartedWindow&) = delete;
    StartedWindow& operator=(const StartedWindow&) = delete;

    bool Started() const { return started_; }
    FM_Main& Window() { return window_; }

    // The object's button, null when the project leaves it disabled.
    QAction* ObjectButton(int object);

    // Chooses the object and waits for the window to settle; the time it
    // took in seconds.
    double Show(QAction* button);

private:
    FM_Main window_;
    bool started_ = false;
};
