// Reading the caller's record arrays through their descriptors.
#pragma once

#include "ZArray.h"

#include <span>

namespace stavik {

// The elements of a record array, counted from 0 whatever its lower bound;
// empty when the array is not dimensioned.
template <class T>
std::span<T> ElementsOf(ZArray<T>& array)
{
    ZArrayDesc* desc = *array.Ref();
    if (!desc || !desc->pvData)
        return {};
    return {static_cast<T*>(desc->pvData), desc->rgsabound[0].cElements};
}

template <class T>
std::span<const T> ElementsOf(const ZArray<T>& array)
{
    const ZArrayDesc* desc = *array.Ref();
    if (!desc || !desc->pvData)
        return {};
    return {static_cast<const T*>(desc->pvData), desc->rgsabound[0].cElements};
}

}  // namespace stavik
