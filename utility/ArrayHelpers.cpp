/*
 * Answers bound queries on arrays reached through the caller's variable, and inserts, removes or
 * bulk-copies their elements. The queries go through IsDimensioned, then work on the first stored
 * bound or on the one picked for a dimension. Insert and remove turn an index into a position
 * counted from the lower bound and pair a resize with a byte move: insert grows before moving,
 * remove moves before shrinking. A refused edit shows a message, while the queries and CopyMat
 * stay silent.
 */
#include "ArrayHelpers.h"

#include "LibraryMessage.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tamsil::arrays {

namespace {

const ZArrayDesc* DescriptorOf(const ZArrayRef* array)
{
    return array ? *array : nullptr;
}

int StoredDims(const ZArrayDesc* desc)
{
    return std::min<int>(desc->cDims, kZArrayMaxDims);
}

// Bound of dimension d, stored last dimension first; null when d is not one.
const ZArrayBound* BoundOfDimension(const ZArrayDesc* desc, int32_t d)
{
    if (d < 1 || d > StoredDims(desc))
        return nullptr;
    // With cDims 3, dimension 1 reads entry 2 and dimension 3 reads entry 0, the bound that the
    // calls without a dimension use.
    return &desc->rgsabound[desc->cDims - d];
}

int64_t LastIndex(const ZArrayBound& bound)
{
    // Summed in 64 bits, since a lower bound plus a large count can pass the int32_t range. An
    // empty bound gives one less than its lower bound, so Contains then rejects every index.
    return int64_t(bound.lLbound) + int64_t(bound.cElements) - 1;
}

bool Contains(const ZArrayBound& bound, int32_t index)
{
    return index >= bound.lLbound && index <= LastIndex(bound);
}

char* ElementAt(ZArrayDesc* desc, uint32_t position)
{
    return static_cast<char*>(desc->pvData) + size_t(position) * desc->cbElements;
}

std::string OutOfBounds(int32_t index, const char* operation)
{
    return "Index " + std::to_string(index) + " out of bounds in " + operation;
}

}  // namespace

bool IsDimensioned(const ZArrayRef* array)
{
    const ZArrayDesc* desc = DescriptorOf(array);
    return desc && desc->rgsabound[0].cElements > 0;
}

int32_t UpperBound(const ZArrayRef* array)
{
    return IsDimensioned(array) ? int32_t(LastIndex((*array)->rgsabound[0])) : 0;
}

int32_t UpperBoundOfDimension(const ZArrayRef* array, int32_t d)
{
    if (!IsDimensioned(array))
        return 0;
    const ZArrayBound* bound = BoundOfDimension(*array, d);
    return bound ? int32_t(LastIndex(*bound)) : 0;
}

bool InBounds(const ZArrayRef* array, int32_t index)
{
    return IsDimensioned(array) && Contains((*array)->rgsabound[0], index);
}

bool InBoundsOfDimension(const ZArrayRef* array, int32_t index, int32_t d)
{
    if (!IsDimensioned(array))
        return false;
    const ZArrayBound* bound = BoundOfDimension(*array, d);
    return bound && Contains(*bound, index);
}

bool InsertElement(ZArrayRef* array, int32_t index)
{
    ZArrayDesc* desc = array ? *array : nullptr;
    if (!desc) {
        ShowLibraryMessage("Can not InsertElem in not dim array");
        return false;
    }
    const ZArrayBound bound = desc->rgsabound[0];
    // One past the upper bound appends.
    if (index < bound.lLbound || index > LastIndex(bound) + 1) {
        ShowLibraryMessage(OutOfBounds(index, "InsertElem"));
        return false;
    }
    const uint32_t count = bound.cElements;
    // At UINT32_MAX, count + 1 would wrap to 0, so that is tested before the resize.
    if (count == UINT32_MAX || !ZArrayRedim(desc, count + 1)) {
        ShowLibraryMessage("SafeArrayRedim failed in InsertElem");
        return false;
    }
    const uint32_t position = uint32_t(int64_t(index) - bound.lLbound);
    // Addresses are taken after the resize, in case it moved the data. With lower bound 1, 4
    // elements and index 3, position is 2 and two elements move up; appending moves none.
    std::memmove(ElementAt(desc, position + 1), ElementAt(desc, position),
                 size_t(count - position) * desc->cbElements);
    // The old bytes now live one slot up, so the gap is just cleared, not released.
    std::memset(ElementAt(desc, position), 0, desc->cbElements);
    return true;
}

bool RemoveElement(ZArrayRef* array, int32_t index)
{
    if (!IsDimensioned(array)) {
        ShowLibraryMessage("Can not RemoveElem in not dim array");
        return false;
    }
    ZArrayDesc* desc = *array;
    const ZArrayBound bound = desc->rgsabound[0];
    if (!Contains(bound, index)) {
        ShowLibraryMessage(OutOfBounds(index, "RemoveElement"));
        return false;
    }
    const uint32_t count = bound.cElements;
    const uint32_t position = uint32_t(int64_t(index) - bound.lLbound);
    // The removed element goes to the end, the later ones move down; the
    // resize then drops it. Should the resize fail, the move is undone.
    char* first = ElementAt(desc, position);
    char* end = ElementAt(desc, count);
    std::rotate(first, first + desc->cbElements, end);
    if (!ZArrayRedim(desc, count - 1)) {
        // Brings the last element back to the front: A B C had become B C A and is A B C again.
        std::rotate(first, end - desc->cbElements, end);
        ShowLibraryMessage("SafeArrayRedim failed in RemoveElement");
        return false;
    }
    // An emptied array ends as a null variable, which InsertElement refuses.
    if (desc->rgsabound[0].cElements == 0) {
        ZArrayFree(desc);
        *array = nullptr;
    }
    return true;
}

int16_t CopyMat(ZArrayRef* destination, const ZArrayRef* source)
{
    if (!IsDimensioned(destination) || !IsDimensioned(source))
        return -1;
    ZArrayDesc* to = *destination;
    const ZArrayDesc* from = *source;
    if (to->cDims != from->cDims || to->cbElements != from->cbElements)
        return int16_t(from->cDims);
    size_t bytes = from->cbElements;
    for (int k = 0; k < StoredDims(from); ++k) {
        const ZArrayBound& a = to->rgsabound[k];
        const ZArrayBound& b = from->rgsabound[k];
        if (a.cElements != b.cElements || a.lLbound != b.lLbound)
            return 0;
        bytes *= b.cElements;
    }
    std::memmove(to->pvData, from->pvData, bytes);
    // The low 16 bits of the byte count are read as signed: 48 bytes give 48, 40000 give -25536.
    return int16_t(uint16_t(bytes & 0xFFFF));
}

}  // namespace tamsil::arrays
