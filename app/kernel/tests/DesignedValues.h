// How the test projects are written: lengths as a designer types them and
// lists filled from the values given.
#pragma once

#include "TY_Rudder.h"

#include <cmath>
#include <vector>

// A length as a designer types it: to the millimetre.
inline Single Millimetres(double metres)
{
    return Single(std::round(metres * 1000) / 1000);
}

// The list holds the values given, numbered from 1; none when none are.
template <class T>
void Fill(ZArray<T>& array, const std::vector<T>& values)
{
    array.Erase();
    if (values.empty())
        return;
    array.ReDim(1, int(values.size()));
    for (size_t k = 0; k < values.size(); ++k)
        array(int(k) + 1) = values[k];
}
