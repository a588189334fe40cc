// The two units of length the records hold: metres for lengths, levels,
// coordinates and the stock, bearing and flange diameters; millimetres for
// thicknesses and the other diameters (bolts, cone, pintles), and for the
// diameters and thicknesses a run computes. A field keeps its unit; code
// that needs the other converts here.
#pragma once

#include "RecordTypes.h"

inline constexpr Single kMillimetresPerMetre = 1000;

constexpr Single MetresToMillimetres(Single metres)
{
    return metres * kMillimetresPerMetre;
}

constexpr Single MillimetresToMetres(Single millimetres)
{
    return millimetres / kMillimetresPerMetre;
}
