// The versions the program requires of the libraries that answer a version
// query, and the check of one: the rudder library at start-up, which the
// first frame already uses; the beam solver and the legacy import at their
// first use, so that a start loads neither.
#pragma once

#include "RecordTypes.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

// One library with a version query: its file name, as the message names it,
// the version the program requires and the query (which may throw when the
// library or its export is missing).
struct LibraryVersionQuery {
    QString displayName;
    Single required = 0;
    std::function<Single()> query;
};

// The rudder library (librudder.so, the data version 0.2).
LibraryVersionQuery RudderLibraryVersion();
// Stavik, the beam solver (libStavik.so, 0.9).
LibraryVersionQuery BeamSolverVersion();
// Ledrin, the legacy import (libLedrin.so, 1.1).
LibraryVersionQuery LegacyImportVersion();

// The template of the message telling that a version differs: the library's
// name, the version found and the version required.
QString LibraryVersionTemplate();

// Queries the libraries in order and compares each version for exact
// equality. Nothing when all agree; otherwise the four arguments of the
// message for the first that differs or fails: its display name, the version
// found ("Unknown ver." when the query failed), the version required and a
// carriage return followed by the failure's description (empty after a plain
// mismatch).
std::optional<QVariantList> LibraryVersionMismatch(const std::vector<LibraryVersionQuery>& libraries);

// The check at a library's first use, before its first call: throws
// LibraryError holding the message "Program extension '¤' version is ¤
// instead of ¤" (and the failure, as LibraryVersionMismatch gives it) when
// the library is missing or its version differs. The program goes on; the
// command that needed the library says so and stops. Once the library is
// loaded the query is a plain call, so callers ask at every use.
void RequireLibraryVersion(const LibraryVersionQuery& library);
