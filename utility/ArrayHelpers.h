// Helpers on the program's arrays, which cross as the address of the caller's
// array variable (see ZArray.h).
#pragma once

#include "ZArray.h"

#include <cstdint>

namespace tamsil::arrays {

// The variable is not null and its first stored bound holds an element.
bool IsDimensioned(const ZArrayRef* array);
// Upper bound of the first stored bound; 0 when not dimensioned.
int32_t UpperBound(const ZArrayRef* array);
// Upper bound of dimension d (1 = leftmost); 0 when not dimensioned or d is
// not a dimension of the array.
int32_t UpperBoundOfDimension(const ZArrayRef* array, int32_t d);
bool InBounds(const ZArrayRef* array, int32_t index);
bool InBoundsOfDimension(const ZArrayRef* array, int32_t index, int32_t d);

// Both refuse, with a message and the array exactly as it was, a null
// variable, an index outside the array and a resize that fails.
bool InsertElement(ZArrayRef* array, int32_t index);
bool RemoveElement(ZArrayRef* array, int32_t index);

// See CopyMat in Tamsil.h for the result.
int16_t CopyMat(ZArrayRef* destination, const ZArrayRef* source);

}  // namespace tamsil::arrays
