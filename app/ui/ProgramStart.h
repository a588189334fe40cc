// The program's start-up: the checks and settings it needs, the project
// named on the command line or in the settings file (or a new one), and the
// main window showing it.
#pragma once

#include "core/Startup.h"

#include <QStringList>

#include <optional>
#include <vector>

class FM_Main;
class SingleInstance;

// Runs the start-up on the window (installed as the user-interface services
// by the caller). Nothing when the program goes on in the window's event
// loop; otherwise the exit code: 0 when another instance was asked to come
// to the front, non-zero when a check failed (regional settings refused, the
// rudder library missing or of another version, no project file chosen).
std::optional<int> Main(FM_Main& window, SingleInstance& instance, const QStringList& arguments,
                        const std::vector<LibraryVersionQuery>& libraries = StartLibraryQueries());
