// Letting events through, running programs, loading component libraries and
// deleting files.
#pragma once

#include <QStringList>

#include <cstdint>

namespace tamsil::processes {

// Handles the pending events of the calling thread once; true when there was
// any. Nothing happens without an application object.
bool DoEvents();

// Starts words[0] (found on the PATH) with the other words as its arguments,
// without a shell, and waits until it ends; with pump, pending events are let
// through while it runs. False when it cannot be started.
bool RunAndWait(const QStringList& words, bool pump);

// The command line split into words as a shell would quote them.
QStringList SplitCommandLine(const char* commandLine);

// 0 registered, 1 library not loaded, 2 no "DllRegisterServer" entry.
int32_t RegisterComponentLibrary(const char* path);

// Deletes a file (not a folder): true when done.
bool DeleteFile(const char* path);

}  // namespace tamsil::processes
