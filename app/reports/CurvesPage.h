// The direct-calculation curves printed on one landscape page: a frame, the
// header (" DC CURVES - ", the program and its version, the ship name, the
// date) above a rule, the four pictures side by side as the window shows
// them, and below a second rule the maxima of the load, the moment and the
// shear.
#pragma once

#include "PrintTarget.h"

#include "core/PrintSettings.h"
#include "graphics/CurveDrawing.h"

#include <QRectF>

#include <array>

// The whole page, the document ended. The printer is set to landscape by the
// caller before the target begins.
void PrintCurvePages(PrintTarget& target, TY_PrintSettings& settings, const TY_Rudder& project,
                     const CurveSource& source);

// Where the header puts its two rules (cm from the printable area's top).
struct CurvesHeaderRules {
    double upper = 0;
    double lower = 0;
};

// The header at (x, y) across the width w, the maxima at the foot of a page
// of height H; the target's print position and font are put back.
CurvesHeaderRules PrintCurvesHeader(PrintTarget& target, double x, double y, double w, double H,
                                    const TY_PrintSettings& settings, const CurveState& state);

// Where the four pictures stand inside the space between the rules (cm):
// side by side in the widths and gaps of the window, as large as the space
// allows, centred.
std::array<QRectF, 4> CurvePicturePlaces(const QRectF& space);
