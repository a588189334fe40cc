// Records, options and targets shared by the drawing tests.
#pragma once

#include <QColor>

#include <initializer_list>
#include <memory>

#include "RecordingDevice.h"
#include "RudderExports.h"

template <class T>
ZArray<T> List(std::initializer_list<T> items, int lowerBound = 1)
{
    ZArray<T> list;
    list.ReDim(lowerBound, lowerBound + int(items.size()) - 1);
    int i = lowerBound;
    for (const T& item : items)
        list(i++) = item;
    return list;
}

ZText Text(const char16_t* text);

// Entry k of the test colour table: every entry differs from the others and
// from the fixed colours.
QColor TableColour(int k);
const QColor kNearBlack(0x10, 0x10, 0x10);

// Scale 200, margin fraction 0.1, a colour table 0 to 27, every show flag off.
TY_TraceInfo MakeOptions();

// A rudder with a horn: blade contour, stiffeners, plate zones, two blade
// sections with webs (one with a hole), a horizontal horn section, bearings
// and a circular flange with six bolts.
TY_Rudder BuildRealisticRudder();

// A recording target of width x height device units, mapped by ScaleWindow
// onto the world rectangle (left, bottom)-(right, top) at 200 units a metre.
struct Canvas {
    Canvas(int width, int height, Single left, Single bottom, Single right, Single top);
    ~Canvas();
    // Ends the painting; the recording stays.
    void Finish();

    RecordingDevice device;
    std::unique_ptr<QPainter> painter;
};
