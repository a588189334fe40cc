// Scalar types of the shared records, named as the records name them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

using Integer = int16_t;  // counts, indexes
using Boolean = int16_t;  // flags: -1 true, 0 false
using Long = int32_t;     // codes and material indexes
using Single = float;     // every real quantity

constexpr Boolean kTrue = -1;
constexpr Boolean kFalse = 0;

// A Single that holds "no value"; input boxes show it as empty text.
constexpr Single kNoValue = -9999999.0f;

inline Boolean ToBoolean(bool value) { return value ? kTrue : kFalse; }

// A fixed-size array held inside a record, indexed from Lo to Hi as the
// record declares it ("DSto(1 To 2)", "Pintle(1 To 3)"). Index errors throw.
template <class T, int Lo, int Hi>
struct Fixed {
    static_assert(Hi >= Lo);
    T item[Hi - Lo + 1] = {};

    static constexpr int LBound() { return Lo; }
    static constexpr int UBound() { return Hi; }
    T& operator()(int i) { return item[Checked(i)]; }
    const T& operator()(int i) const { return item[Checked(i)]; }
    bool operator==(const Fixed&) const = default;

private:
    static int Checked(int i)
    {
        if (i < Lo || i > Hi)
            throw std::out_of_range("fixed array index " + std::to_string(i));
        return i - Lo;
    }
};
