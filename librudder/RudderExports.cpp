// The rudder library's surface: each export hands over to the code inside.
#include "RudderExports.h"

#include <QPainter>

#include "BladeDrawing.h"
#include "CouplingDrawing.h"
#include "DataVersion.h"
#include "GravityCenter.h"
#include "PrintLayout.h"
#include "SectionDrawing.h"
#include "StringTable.h"

namespace {

// Guards the exports that use the painter themselves; the null test comes first because isActive
// is called through the pointer.
bool CanDraw(const QPainter* painter)
{
    return painter && painter->isActive();
}

}  // namespace

Long DLL_LoadRudderString(Long Id, char16_t* Buffer, Long Capacity)
{
    return rudder::LoadRudderString(Id, Buffer, Capacity);
}

Single GetRudderDataVersion()
{
    return kDataVersion;
}

Integer ComputeGravityCenter(const TY_PointUV* Points, Long Count, TY_PointUV* Centre, Single* Area)
{
    // Both outputs are bound to references in the call below, so they must exist before it; Points
    // and Count go on as they came.
    if (!Centre || !Area)
        return 0;
    return rudder::ComputeGravityCenter(Points, Count, *Centre, *Area) ? 1 : 0;
}

Long TraceBlade(QPainter* Hdc, const TY_RudderData* RudderData, Single ViewWidth, Single ViewHeight,
                TY_TraceInfo* DrawOptions)
{
    if (!RudderData)
        return 0;
    // Printing does not pass here: it calls TraceBladeView and narrows the area rather than
    // widening the window.
    return rudder::TraceBladeLeavingCalloutRoom(Hdc, *RudderData, ViewWidth, ViewHeight, DrawOptions);
}

Long TraceBladeSect(QPainter* Hdc, const TY_RudderData* RudderData, Single ViewWidth, Single ViewHeight,
                    TY_TraceInfo* DrawOptions)
{
    if (!RudderData)
        return 0;
    return rudder::TraceSectionView(Hdc, *RudderData, ViewWidth, ViewHeight, DrawOptions);
}

Long TraceFlangeCoupling(QPainter* Hdc, const TY_RudderData* RudderData, Single ViewWidth, Single ViewHeight,
                         TY_TraceInfo* DrawOptions)
{
    if (!RudderData)
        return 0;
    return rudder::TraceCouplingView(Hdc, *RudderData, ViewWidth, ViewHeight, DrawOptions);
}

Long PrintDrawingData(QPainter* Hdc, const TY_RudderData* RudderData, TY_TraceInfo* DrawOptions,
                      const TitleBlock* /*Title*/, Long PageX, Long PageY, Single Size1, Single Size2,
                      Long AreaWidth, Long AreaHeight, Long DrawingType)
{
    if (!CanDraw(Hdc) || !RudderData || !DrawOptions)
        return 0;
    // No exception crosses the export. The inner function returns 1 on every path, even without a
    // colour table, so 0 means a missing argument or a throw.
    try {
        return rudder::PrintDrawingData(*Hdc, *RudderData, *DrawOptions, PageX, PageY, Size1, Size2, AreaWidth,
                                        AreaHeight, DrawingType);
    } catch (...) {
        return 0;
    }
}

Long ScaleWindow(const QPaintDevice* Hwnd, QPainter* Hdc, Single X1, Single Y1, Single X2, Single Y2,
                 Integer Scale)
{
    if (!CanDraw(Hdc))
        return 0;
    // An active painter has a device, so the fallback can be dereferenced below.
    const QPaintDevice* window = Hwnd ? Hwnd : Hdc->device();
    // The window's height comes out negative, which makes y grow upward: (-1, -2)-(3, 1) at Scale
    // 100 gives origin (-100, 100), width 400, height -300.
    return rudder::ScaleWindow(*window, *Hdc, X1, Y1, X2, Y2, Scale) ? 1 : 0;
}

Long Cartouche(QPainter* Hdc, const TitleBlock* Title, Long OffsetX, Long OffsetY, Long Width, Long Height)
{
    if (!CanDraw(Hdc) || !Title)
        return 0;
    try {
        rudder::DrawTitleBlock(*Hdc, *Title, OffsetX, OffsetY, Width, Height);
        // DrawTitleBlock reports nothing back, so 1 says only that it ended without throwing, even
        // if it drew no block.
        return 1;
    } catch (...) {
        return 0;
    }
}
