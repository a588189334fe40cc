// A stiffener record as the fixtures and tests write one: its orientation
// (codes::StiffenerOrientation), its position and, for an almost vertical
// one, its lean from the vertical in degrees.
#pragma once

#include "TY_Rudder.h"

inline TY_Stiffener Stiffener(Long orientation, Single position, Single angle = 0)
{
    TY_Stiffener stiffener;
    stiffener.Orientation = orientation;
    stiffener.Position = position;
    stiffener.Angle = angle;
    return stiffener;
}
