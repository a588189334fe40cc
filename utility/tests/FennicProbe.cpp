// A component library whose registration entry leaves a mark: it creates the
// file named by TAMSIL_PROBE_FILE.
#include "Export.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

ZODOZE_EXPORT int32_t DllRegisterServer()
{
    if (const char* path = std::getenv("TAMSIL_PROBE_FILE"))
        if (std::FILE* file = std::fopen(path, "w"))
            std::fclose(file);
    return 0;
}
