// The functions the program calls in the beam solver library.
#pragma once

#include "BeamRecords.h"
#include "LibraryBinding.h"

#include <cstdint>

namespace dll {

// Solves the beam and writes the results into its spans: 1 when solved, 0
// when the model has no span or cannot be solved (it is not held against
// rigid-body motion, or a stiffness or spring makes it unstable).
inline BoundFunction<int16_t(BeamInput*)> CBeam{kStavikLibrary, "CBeam"};

// The library's version, 0.9.
inline BoundFunction<float()> GetBeamVersion{kStavikLibrary, "GetBeamVersion"};

}  // namespace dll
