// What the application object is given before the first window is built:
// the program's style and how Qt spreads its painting over threads.
#pragma once

// Installs the program's widget style and keeps Qt's raster fills to one
// helper thread. Qt splits every fill taller than about a hundred lines
// into pieces run on the global thread pool, each handed to a thread and
// waited for; at the sizes of a window's widgets the hand-overs cost more
// than the pieces save, so a resize of the main window took a third longer
// with a thread per core than with one.
void SetUpApplication();
