// The array that crosses library calls.
//
// Every list inside the shared records is an array variable that holds either
// null (the array is not dimensioned) or a pointer to a descriptor: element
// size, dimension count, data pointer and one bound (count and lower bound)
// per dimension. The libraries work on the variable's address (a ZArrayRef*):
// they may read the descriptor, resize the data or set the variable to null.
//
// Descriptors and data are allocated with malloc so that any of our shared
// libraries may resize or free an array the program made, and vice versa.
// Elements must be valid when all their bytes are zero and may be moved as
// raw bytes: numbers, points and records made of numbers and ZArrays.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

enum { kZArrayMaxDims = 4 };

// A descriptor whose fFeatures holds this bit cannot be resized.
enum { kZArrayFixedSize = 0x0010 };

struct ZArrayBound {
    uint32_t cElements;
    int32_t lLbound;
};

struct ZArrayDesc {
    uint16_t cDims;
    uint16_t fFeatures;
    uint32_t cbElements;
    void* pvData;
    // Stored last dimension first: rgsabound[0] is the only bound of a
    // one-dimensional array.
    ZArrayBound rgsabound[kZArrayMaxDims];
};

typedef ZArrayDesc* ZArrayRef;

// Makes a descriptor of one dimension with count zeroed elements; null when
// memory is short.
inline ZArrayDesc* ZArrayCreate(uint32_t elementSize, int32_t lowerBound, uint32_t count)
{
    auto* desc = static_cast<ZArrayDesc*>(std::calloc(1, sizeof(ZArrayDesc)));
    if (!desc)
        return nullptr;
    desc->cDims = 1;
    desc->cbElements = elementSize;
    desc->rgsabound[0].lLbound = lowerBound;
    desc->rgsabound[0].cElements = count;
    if (count > 0) {
        desc->pvData = std::calloc(count, elementSize);
        if (!desc->pvData) {
            std::free(desc);
            return nullptr;
        }
    }
    return desc;
}

// Resizes the first bound of a descriptor to newCount elements, keeping the
// lower bound and the leading elements; new elements are zero bytes. Returns
// false, with the array untouched, when the array is fixed or memory is short.
inline bool ZArrayRedim(ZArrayDesc* desc, uint32_t newCount)
{
    if (!desc || (desc->fFeatures & kZArrayFixedSize) || desc->cDims != 1)
        return false;
    const uint32_t oldCount = desc->rgsabound[0].cElements;
    if (newCount == 0) {
        std::free(desc->pvData);
        desc->pvData = nullptr;
    } else {
        void* data = std::realloc(desc->pvData, size_t(newCount) * desc->cbElements);
        if (!data)
            return false;
        if (newCount > oldCount)
            std::memset(static_cast<char*>(data) + size_t(oldCount) * desc->cbElements, 0,
                        size_t(newCount - oldCount) * desc->cbElements);
        desc->pvData = data;
    }
    desc->rgsabound[0].cElements = newCount;
    return true;
}

inline void ZArrayFree(ZArrayDesc* desc)
{
    if (!desc)
        return;
    std::free(desc->pvData);
    std::free(desc);
}

// A 1-based (or any lower bound) one-dimensional array of T over a
// ZArrayDesc. Copying copies the elements (deeply, through T's own copy);
// destroying destroys them. Index errors throw std::out_of_range.
template <class T>
class ZArray {
    static_assert(std::is_standard_layout_v<T>, "ZArray elements cross library calls");

public:
    ZArray() = default;
    ~ZArray() { Erase(); }

    ZArray(const ZArray& other) { CopyFrom(other); }
    // An array of the other's shape takes its elements where they are, so
    // that a reference to an element stays valid when a whole record is
    // assigned (the program's project takes each change so); another array
    // takes a copy. Memory short while a nested array of an element is
    // copied leaves the elements before it assigned.
    ZArray& operator=(const ZArray& other)
    {
        if (this == &other)
            return *this;
        if (!other.IsNull() && HoldsResizableOf(uint32_t(other.Count())) && LBound() == other.LBound()) {
            for (int32_t k = 0; k < Count(); ++k)
                begin()[k] = other.begin()[k];
            return *this;
        }
        ZArray copy(other);
        std::swap(desc_, copy.desc_);
        return *this;
    }
    ZArray(ZArray&& other) noexcept : desc_(other.desc_) { other.desc_ = nullptr; }
    ZArray& operator=(ZArray&& other) noexcept
    {
        std::swap(desc_, other.desc_);
        return *this;
    }

    // Dimensioned: the variable holds a descriptor with at least one element.
    bool IsDim() const { return desc_ && desc_->rgsabound[0].cElements > 0; }
    bool IsNull() const { return desc_ == nullptr; }
    int32_t Count() const { return desc_ ? int32_t(desc_->rgsabound[0].cElements) : 0; }
    int32_t LBound() const { return desc_ ? desc_->rgsabound[0].lLbound : 0; }
    // 0 when not dimensioned, so that a loop from 1 to UBound() passes over an
    // array that holds nothing.
    int32_t UBound() const { return IsDim() ? LBound() + Count() - 1 : 0; }
    uint32_t ElementSize() const { return sizeof(T); }
    bool InBounds(int32_t i) const { return IsDim() && i >= LBound() && i <= UBound(); }

    T& operator()(int32_t i) { return *Checked(i); }
    const T& operator()(int32_t i) const { return *Checked(i); }
    // Element i, or the fallback where a damaged project holds a shorter array.
    T ValueOr(int32_t i, T fallback) const { return InBounds(i) ? *Checked(i) : fallback; }

    T* begin() { return desc_ ? static_cast<T*>(desc_->pvData) : nullptr; }
    T* end() { return begin() ? begin() + Count() : nullptr; }
    const T* begin() const { return desc_ ? static_cast<const T*>(desc_->pvData) : nullptr; }
    const T* end() const { return begin() ? begin() + Count() : nullptr; }

    // Dimensions afresh from lower to upper (upper < lower gives an array
    // without elements); every element starts as T{}. An array dimensioned
    // afresh to the count it already has, as a computation run does with most
    // of its arrays, keeps its memory.
    void ReDim(int32_t lower, int32_t upper)
    {
        const uint32_t count = upper >= lower ? uint32_t(upper - lower + 1) : 0;
        if (HoldsResizableOf(count)) {
            DestroyRange(0, count);
            if (count > 0)
                std::memset(desc_->pvData, 0, size_t(count) * sizeof(T));
            desc_->rgsabound[0].lLbound = lower;
            ConstructRange(0, count);
            return;
        }
        Erase();
        desc_ = ZArrayCreate(sizeof(T), lower, count);
        if (!desc_)
            throw std::bad_alloc();
        ConstructRange(0, count);
    }

    // Changes the upper bound keeping the lower bound (1 when not dimensioned)
    // and the elements that remain.
    void ReDimPreserve(int32_t upper)
    {
        if (!desc_) {
            ReDim(1, upper);
            return;
        }
        const int32_t oldCount = Count();
        const int32_t newCount = upper >= LBound() ? upper - LBound() + 1 : 0;
        if (newCount < oldCount)
            DestroyRange(uint32_t(newCount), uint32_t(oldCount));
        if (!ZArrayRedim(desc_, uint32_t(newCount)))
            throw std::bad_alloc();
        if (newCount > oldCount)
            ConstructRange(uint32_t(oldCount), uint32_t(newCount));
    }

    // Back to not dimensioned.
    void Erase()
    {
        if (!desc_)
            return;
        DestroyRange(0, uint32_t(Count()));
        ZArrayFree(desc_);
        desc_ = nullptr;
    }

    // The array variable, for the libraries that take an array reference.
    ZArrayRef* Ref() { return &desc_; }
    const ZArrayRef* Ref() const { return &desc_; }

    bool operator==(const ZArray& other) const
    {
        if (Count() != other.Count() || (Count() > 0 && LBound() != other.LBound()))
            return false;
        for (int32_t k = 0; k < Count(); ++k)
            if (!(begin()[k] == other.begin()[k]))
                return false;
        return true;
    }

private:
    // Every indexed read comes through here: the check stays small enough to
    // be inlined into the caller's loop, the message is built out of line.
    T* Checked(int32_t i) const
    {
        if (!InBounds(i)) [[unlikely]]
            ThrowOutOfRange(i);
        return static_cast<T*>(desc_->pvData) + (i - LBound());
    }
    // A descriptor of our own kind that may be resized and holds count
    // elements.
    bool HoldsResizableOf(uint32_t count) const
    {
        return desc_ && desc_->cDims == 1 && !(desc_->fFeatures & kZArrayFixedSize)
               && desc_->cbElements == sizeof(T) && desc_->rgsabound[0].cElements == count;
    }
    [[noreturn, gnu::noinline, gnu::cold]] void ThrowOutOfRange(int32_t i) const
    {
        throw std::out_of_range("array index " + std::to_string(i) + " outside " + std::to_string(LBound()) +
                                " to " + std::to_string(UBound()));
    }
    void ConstructRange(uint32_t from, uint32_t to)
    {
        for (uint32_t k = from; k < to; ++k)
            new (static_cast<T*>(desc_->pvData) + k) T{};
    }
    void DestroyRange(uint32_t from, uint32_t to)
    {
        for (uint32_t k = from; k < to; ++k)
            (static_cast<T*>(desc_->pvData) + k)->~T();
    }
    void CopyFrom(const ZArray& other)
    {
        if (!other.desc_)
            return;
        desc_ = ZArrayCreate(sizeof(T), other.LBound(), 0);
        if (!desc_)
            throw std::bad_alloc();
        const uint32_t count = uint32_t(other.Count());
        if (count > 0) {
            desc_->pvData = std::malloc(size_t(count) * sizeof(T));
            if (!desc_->pvData) {
                ZArrayFree(desc_);
                desc_ = nullptr;
                throw std::bad_alloc();
            }
            for (uint32_t k = 0; k < count; ++k)
                new (static_cast<T*>(desc_->pvData) + k) T(other.begin()[k]);
            desc_->rgsabound[0].cElements = count;
        }
    }

    ZArrayDesc* desc_ = nullptr;
};

// A text inside a record: bytes holding UTF-16LE code units, lower bound 0,
// no terminator. Not dimensioned and empty read alike.
using ZText = ZArray<uint8_t>;

inline std::u16string TextOf(const ZText& text)
{
    std::u16string out;
    const int32_t units = text.Count() / 2;
    out.resize(size_t(units));
    if (units > 0)
        std::memcpy(out.data(), text.begin(), size_t(units) * 2);
    return out;
}

inline void SetText(ZText& text, std::u16string_view value)
{
    if (value.empty()) {
        text.Erase();
        return;
    }
    text.ReDim(0, int32_t(value.size() * 2) - 1);
    std::memcpy(text.begin(), value.data(), value.size() * 2);
}

