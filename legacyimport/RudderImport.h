// The import of a DOS-era rudder project: keys 1000 (general data), 1010
// (rudder data, three records) and 1020 (further rudder data, two records)
// of its record file, read into the legacy record.
#pragma once

#include "LegacyRudderRecord.h"

namespace ledrin {

class RecordFile;

// Reads the project file that path names (the whole path, never shortened).
// When no file has that name the record is not touched.
LegacyImportStatus ImportRudder(const char* path, LegacyRudderRecord& record);

// Reads the three keys of a file whose directory is loaded, in order; stops
// at the first key that is missing or cannot be read.
LegacyImportStatus ImportRudderRecords(RecordFile& file, LegacyRudderRecord& record);

}  // namespace ledrin
