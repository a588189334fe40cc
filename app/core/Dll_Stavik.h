// The functions the program calls in the beam solver library. Their types
// come from the library's own header, so the two cannot disagree; see there
// for what each function does.
#pragma once

#include "LibraryBinding.h"

#include "../../beamsolver/Stavik.h"

namespace dll {

inline BoundFunction<decltype(::CBeam)> CBeam{kStavikLibrary, "CBeam"};
inline BoundFunction<decltype(::GetBeamVersion)> GetBeamVersion{kStavikLibrary, "GetBeamVersion"};

}  // namespace dll
