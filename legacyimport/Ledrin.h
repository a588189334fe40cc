// The exports of the legacy import library (libLedrin.so). The library
// defines these functions, and the program binds them by name through
// app/core/Dll_Ledrin.h using the types declared here.
#pragma once

#include "Export.h"
#include "LegacyRudderRecord.h"

#include <cstdint>

// Reads the DOS-era project file that path (NUL-terminated, in the file
// system's 8-bit encoding) names into the record, which the caller passes
// zero-filled, and sets the status to a LegacyImportStatus. Returns 0.
ZODOZE_EXPORT int32_t importrudder(const char* path, LegacyRudderRecord* record, int16_t* status);

// The library's version, 1.1.
ZODOZE_EXPORT float getledrinversion();
