// The exports of the beam solver library, for code that links it directly.
// The program binds them by name instead (core/Dll_Stavik.h).
#pragma once

#include "BeamRecords.h"
#include "Export.h"

#include <cstdint>

// Solves the beam and writes the results into its spans: 1 when solved, 0
// when it has no span or cannot be solved.
ZODOZE_EXPORT int16_t CBeam(BeamInput* input);

// The library's version, 0.9.
ZODOZE_EXPORT float GetBeamVersion();
