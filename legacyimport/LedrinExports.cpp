// The functions the program calls in the legacy import library.
#include "Export.h"
#include "LegacyRudderRecord.h"
#include "RudderImport.h"

#include <cstdint>

namespace {

constexpr float kLedrinVersion = 1.1f;

}  // namespace

// Reads the DOS-era rudder project that path (a NUL-terminated 8-bit text)
// names into record, which the caller passes zero-filled, and sets status to
// a LegacyImportStatus. Returns 0.
ZODOZE_EXPORT int32_t importrudder(const char* path, LegacyRudderRecord* record, int16_t* status)
{
    if (!status)
        return 0;
    LegacyImportStatus result = LegacyImportStatus::ReadError;
    try {
        if (path && record)
            result = ledrin::ImportRudder(path, *record);
    } catch (...) {
        result = LegacyImportStatus::ReadError;
    }
    *status = static_cast<int16_t>(result);
    return 0;
}

ZODOZE_EXPORT float getledrinversion()
{
    return kLedrinVersion;
}
