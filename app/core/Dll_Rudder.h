// The functions the program calls in the rudder library, and the program's
// side of its string table.
#pragma once

#include <string>

#include "LibraryBinding.h"
#include "TY_Rudder.h"
#include "TY_TraceInfo.h"
#include "TitleBlock.h"

// The drawings go to a QPainter; the core only passes it through.
class QPainter;
class QPaintDevice;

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

// The views, drawn on an active painter mapped by ScaleWindow or laid out by
// PrintDrawingData, as DrawOptions asks; ViewWidth and ViewHeight are the
// world size shown (m). Of DrawOptions only OptionBits is written.
using TraceView = Long(QPainter* Hdc, const TY_RudderData* RudderData, Single ViewWidth, Single ViewHeight,
                       TY_TraceInfo* DrawOptions);
inline BoundFunction<TraceView> TraceBlade{kRudderLibrary, "TraceBlade"};
inline BoundFunction<TraceView> TraceBladeSect{kRudderLibrary, "TraceBladeSect"};
inline BoundFunction<TraceView> TraceFlangeCoupling{kRudderLibrary, "TraceFlangeCoupling"};

// One view laid out on the page or on AreaWidth x AreaHeight device units
// (0: the whole page), shifted by (30 PageX, 25 PageY): DrawingType 2 blade,
// 4 blade section, 5 horn section, 6 flange coupling. The painter's mapping
// is put back. Title is not read.
inline BoundFunction<Long(QPainter* Hdc, const TY_RudderData* RudderData, TY_TraceInfo* DrawOptions,
                          const TitleBlock* Title, Long PageX, Long PageY, Single Size1, Single Size2,
                          Long AreaWidth, Long AreaHeight, Long DrawingType)>
    PrintDrawingData{kRudderLibrary, "PrintDrawingData"};

// Maps the world rectangle (X1, Y1)-(X2, Y2) at Scale units a metre onto the
// whole of the window (null: the painter's device), (X1, Y2) at its top-left
// corner; pass (left, bottom, right, top) for y growing upward. 1 when mapped.
inline BoundFunction<Long(const QPaintDevice* Hwnd, QPainter* Hdc, Single X1, Single Y1, Single X2, Single Y2,
                          Integer Scale)>
    ScaleWindow{kRudderLibrary, "ScaleWindow"};

// The title block on the page (Width or Height 0) or on a Width x Height area.
inline BoundFunction<Long(QPainter* Hdc, const TitleBlock* Title, Long OffsetX, Long OffsetY, Long Width,
                          Long Height)>
    Cartouche{kRudderLibrary, "Cartouche"};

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
