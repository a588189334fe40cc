// The plates the program last read from a data file or wrote into it, kept
// with the file's path: a save asks before it writes plates without the data
// the file holds for them, and compares with these instead of reading and
// parsing the whole file again.
#pragma once

#include "TY_Rudder.h"

#include <QString>

// Keeps the plates (centroids and plate data, as the file stores them) as
// those of the file at path, in place of any kept before.
void KeepFilePlates(const QString& path, const ZArray<TY_Plate>& plates);

// The plates kept for the file at path; false, with plates untouched, when
// the plates kept are another file's or none are, or when the file has been
// removed or written since (its size or modification time differs).
bool KeptFilePlates(const QString& path, ZArray<TY_Plate>& plates);
