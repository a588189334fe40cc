// The functions the program calls in the legacy import library. Their types
// come from the library's own header, so the two cannot disagree; see there
// for what each function does.
#pragma once

#include "LibraryBinding.h"

#include "../../legacyimport/Ledrin.h"

namespace dll {

inline BoundFunction<decltype(::importrudder)> importrudder{kLedrinLibrary, "importrudder"};
inline BoundFunction<decltype(::getledrinversion)> getledrinversion{kLedrinLibrary, "getledrinversion"};

}  // namespace dll
