// The functions the program calls in the legacy import library.
#include "Ledrin.h"

#include "RudderImport.h"

#include <cstdint>

namespace {

constexpr float kLedrinVersion = 1.1f;

}  // namespace

int32_t importrudder(const char* path, LegacyRudderRecord* record, int16_t* status)
{
    if (!status)
        return 0;
    LegacyImportStatus result = LegacyImportStatus::ReadError;
    // No exception may cross into the program, which binds this function by name; any thrown here
    // becomes ReadError. A null path or record also keeps that preset status.
    try {
        if (path && record)
            result = ledrin::ImportRudder(path, *record);
    } catch (...) {
        result = LegacyImportStatus::ReadError;
    }
    *status = static_cast<int16_t>(result);
    return 0;
}

float getledrinversion()
{
    return kLedrinVersion;
}
