// The import of a DOS-era rudder project (".rul" file): the legacy import
// library reads the file into a LegacyRudderRecord, and the fields the
// program still uses are mapped into the project record.
#pragma once

#include "LegacyRudderRecord.h"
#include "TY_Rudder.h"

#include <QString>
#include <QStringList>

// Imports the file into the project record and returns the library's status.
// - Done: the project was read and mapped.
// - FileMissing: no file has that name; the project record is unchanged.
// - ReadError, NoGeneralData, NoRudderData: the fields are mapped all the
//   same, from what the library read and zeros elsewhere; the result is not
//   a sound project and must not be saved as one.
// Every other field of the record keeps its value. A library missing or of
// another version throws LibraryError (RequireLibraryVersion), before the
// record is touched.
LegacyImportStatus ImportRulFile(const QString& path, TY_Rudder& rudder);

// Maps the fields the program uses into the project record: ship
// identification, notations, main dimensions and speeds, rudder, coupling
// and blade types, stock position, bearing levels, shaft dimensions, the
// stock and blade materials and the blade contour (at most 20 nodes, closed
// by a copy of its first node).
void MapLegacyRecord(const LegacyRudderRecord& legacy, TY_Rudder& rudder);

// The mapped values outside the ranges of ValueBounds.h (a negative draught,
// a speed of 1E30 knots, a bearing or a contour node kilometres away) or
// that are not numbers are damaged: each is set to 0 (a material value takes
// its type's value, as for 0), and a warning line for the error list names
// it. A run would refuse them.
QStringList ClearValuesOutOfRange(TY_Rudder& rudder);
