// The exports of the beam solver library (libStavik.so). The library defines
// these functions, and the program binds them by name through
// app/core/Dll_Stavik.h using the types declared here.
#pragma once

#include "BeamRecords.h"
#include "Export.h"

#include <cstdint>

// Solves the beam and writes the results into its spans: 1 when solved, 0
// when the model has no span or cannot be solved (it is not held against
// rigid-body motion, or a stiffness or spring makes it unstable).
ZODOZE_EXPORT int16_t CBeam(BeamInput* input);

// The library's version, 0.9.
ZODOZE_EXPORT float GetBeamVersion();
