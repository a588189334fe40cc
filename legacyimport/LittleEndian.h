// Little-endian numbers in a byte buffer, as the record file stores them.
// 4-byte values are moved as their bit patterns.
#pragma once

#include <cstdint>
#include <cstring>

namespace ledrin {

inline int16_t GetInt16(const uint8_t* bytes)
{
    return int16_t(uint16_t(bytes[0] | (bytes[1] << 8)));
}

inline void PutInt16(uint8_t* bytes, int16_t value)
{
    const auto bits = uint16_t(value);
    bytes[0] = uint8_t(bits & 0xFF);
    bytes[1] = uint8_t(bits >> 8);
}

inline float GetFloat(const uint8_t* bytes)
{
    const uint32_t bits = uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) |
                          (uint32_t(bytes[2]) << 16) | (uint32_t(bytes[3]) << 24);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void PutFloat(uint8_t* bytes, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int k = 0; k < 4; ++k)
        bytes[k] = uint8_t(bits >> (8 * k));
}

}  // namespace ledrin
