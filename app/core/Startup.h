// What the program's start-up needs without a window: its arguments (the
// debug switch "/d" and the project file) and the version check of the three
// libraries that answer a version query.
#pragma once

#include "RecordTypes.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

// The program's arguments as the system hands them over, each whole
// whatever it holds (blanks, quotes of either kind): the debug flag receives
// whether one of them is the switch "/d" (in any case). Returns the first
// other argument, or the empty text when there is none.
QString ParseArguments(const QStringList& arguments, Boolean& debugFlag);

// One library with a version query: its name in the message, the version the
// program requires and the query (which may throw when the library or its
// export is missing).
struct LibraryVersionQuery {
    QString displayName;
    Single required = 0;
    std::function<Single()> query;
};

// The rudder library ("Zodoze Data", 0.2), Stavik ("ZarnBeam", 0.9) and
// Ledrin ("Ledrin", 1.1), in the order they are checked.
std::vector<LibraryVersionQuery> ProgramLibraryQueries();

// The template of the message shown when a version differs.
QString LibraryVersionTemplate();

// Queries the libraries in order and compares each version for exact
// equality. Nothing when all agree; otherwise the four arguments of the
// message for the first that differs or fails: its display name, the version
// found ("Unknown ver." when the query failed), the version required and a
// carriage return followed by the failure's description (empty after a plain
// mismatch).
std::optional<QVariantList> LibraryVersionMismatch(const std::vector<LibraryVersionQuery>& libraries);

// The start-up check: in debug mode first shows the folder of key
// "Dodari_Reri" of the settings file and changes to it; then checks the
// versions. False, after the message "Program extension '¤.dll' version is
// ¤ instead of ¤²Must end!", when one differs: the program must end.
bool CheckLibraryVersions(const std::vector<LibraryVersionQuery>& libraries = ProgramLibraryQueries());
