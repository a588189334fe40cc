// The functions the program calls in the rudder library, and the program's
// side of its string table.
#pragma once

#include <string>

#include "LibraryBinding.h"
#include "TY_Rudder.h"

namespace dll {

// Copies text Id of the string table into Buffer (no terminating zero) and
// returns the characters written; 0 when the text is missing or Capacity is
// too small.
inline BoundFunction<Long(Long Id, char16_t* Buffer, Long Capacity)> DLL_LoadRudderString{
    kRudderLibrary, "DLL_LoadRudderString"};

// The version of the rudder data format, 0.2.
inline BoundFunction<Single()> GetRudderDataVersion{kRudderLibrary, "GetRudderDataVersion"};

// Area (positive) and centroid of the closed ring of Count points starting at
// Points: 1 when computed, 0 for fewer than three points (outputs untouched)
// or a zero area (Area 0, Centre untouched).
inline BoundFunction<Integer(const TY_PointUV* Points, Long Count, TY_PointUV* Centre, Single* Area)>
    ComputeGravityCenter{kRudderLibrary, "ComputeGravityCenter"};

}  // namespace dll

// The text numbered id of the string table; "Res #" followed by the id when
// the table has none. Throws LibraryError when the library cannot be loaded.
inline std::u16string LoadRudderText(Long id)
{
    constexpr Long kCapacity = 3000;
    std::u16string buffer(kCapacity, u'\0');
    const Long n = dll::DLL_LoadRudderString(id, buffer.data(), kCapacity);
    if (n <= 0) {
        const std::string number = std::to_string(id);
        return u"Res #" + std::u16string(number.begin(), number.end());
    }
    buffer.resize(size_t(n));
    return buffer;
}
