// What the program's start-up needs without a window: its arguments (the
// debug switch "/d" and the project file) and the version check of the
// library its first frame uses.
#pragma once

#include "LibraryVersions.h"
#include "RecordTypes.h"

#include <QString>
#include <QStringList>

#include <vector>

// The program's arguments as the system hands them over, each whole
// whatever it holds (blanks, quotes of either kind): the debug flag receives
// whether one of them is the switch "/d" (in any case). Returns the first
// other argument, or the empty text when there is none.
QString ParseArguments(const QStringList& arguments, Boolean& debugFlag);

// The libraries start-up checks: the rudder library alone, which the first
// frame uses. The beam solver and the legacy import are checked at their
// first use (RequireLibraryVersion), so that a start does not load them.
std::vector<LibraryVersionQuery> StartLibraryQueries();

// The start-up check: in debug mode first shows the folder of key
// "Dodari_Reri" of the settings file and changes to it; then checks the
// versions. False, after the message "Program extension '¤' version is
// ¤ instead of ¤²Must end!", when one differs: the program must end.
bool CheckLibraryVersions(const std::vector<LibraryVersionQuery>& libraries = StartLibraryQueries());
