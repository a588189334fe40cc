// The functions the program calls in the legacy import library.
#pragma once

#include "LegacyRudderRecord.h"
#include "LibraryBinding.h"

#include <cstdint>

namespace dll {

// Reads the DOS-era project file that path (NUL-terminated, in the file
// system's 8-bit encoding) names into the record, which the caller passes
// zero-filled, and sets the status to a LegacyImportStatus. Returns 0.
inline BoundFunction<int32_t(const char*, LegacyRudderRecord*, int16_t*)> importrudder{
    kLedrinLibrary, "importrudder"};

// The library's version, 1.1.
inline BoundFunction<float()> getledrinversion{kLedrinLibrary, "getledrinversion"};

}  // namespace dll
