// What the program's start-up needs without a window: the command line (the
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

// Looks for the switch (such as "/d", in any case) in the text. It counts
// only at the start of the text or after a blank, and only when the text ends
// right after it or a blank follows; the first such place is examined. When
// it counts its characters become blanks, the text is trimmed and the result
// is true; otherwise the text is unchanged.
bool ExtractSwitch(QString& text, const QString& switchText);

// Splits the command line (the text after the program's name) into words:
// the debug flag receives whether "/d" is on it; quoted words come first, in
// the order found (a double or single quote opens, either closes, a missing
// close runs to the end), then the plain words from left to right. When a
// list is given, its elements from the first on receive words 2, 3, ... and
// the empty text where there is no word; its size stays. Returns word 1, or
// the empty text.
QString ParseCommandLine(const QString& commandLine, Boolean& debugFlag, QStringList* further = nullptr);

// The program's arguments as one command line: an argument holding a blank
// or a single quote is put between double quotes, so that ParseCommandLine
// gives it back as one word. (A double quote inside an argument cannot be
// carried: the command line knows no escape for it.)
QString CommandLineText(const QStringList& arguments);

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
