// The functions the program calls in the rudder library, and the program's
// side of its string table.
#pragma once

#include <string>

#include "LibraryBinding.h"

#include "../../librudder/RudderExports.h"

namespace dll {

// The types come from the library's own header, so the two cannot disagree;
// see there for what each function does.
inline BoundFunction<decltype(::DLL_LoadRudderString)> DLL_LoadRudderString{kRudderLibrary,
                                                                             "DLL_LoadRudderString"};
inline BoundFunction<decltype(::GetRudderDataVersion)> GetRudderDataVersion{kRudderLibrary,
                                                                             "GetRudderDataVersion"};
inline BoundFunction<decltype(::ComputeGravityCenter)> ComputeGravityCenter{kRudderLibrary,
                                                                             "ComputeGravityCenter"};
inline BoundFunction<decltype(::TraceBlade)> TraceBlade{kRudderLibrary, "TraceBlade"};
inline BoundFunction<decltype(::TraceBladeSect)> TraceBladeSect{kRudderLibrary, "TraceBladeSect"};
inline BoundFunction<decltype(::TraceFlangeCoupling)> TraceFlangeCoupling{kRudderLibrary, "TraceFlangeCoupling"};
inline BoundFunction<decltype(::PrintDrawingData)> PrintDrawingData{kRudderLibrary, "PrintDrawingData"};
inline BoundFunction<decltype(::ScaleWindow)> ScaleWindow{kRudderLibrary, "ScaleWindow"};
inline BoundFunction<decltype(::Cartouche)> Cartouche{kRudderLibrary, "Cartouche"};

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
