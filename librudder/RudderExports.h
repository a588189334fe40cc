// The functions the rudder library exports by name.
//
// Records cross by pointer for the duration of one call; the library keeps
// nothing after returning. Truth values returned here are 1 and 0.
#pragma once

#include "Export.h"
#include "TY_Rudder.h"

// Copies text Id of the string table into Buffer (16-bit characters, no
// terminating zero) and returns the characters written: 0 when the table has
// no such text or Capacity is too small for it.
ZODOZE_EXPORT Long DLL_LoadRudderString(Long Id, char16_t* Buffer, Long Capacity);

// The version of the rudder data format: 0.2.
ZODOZE_EXPORT Single GetRudderDataVersion();

// Area and centroid of the closed ring of Count points starting at Points.
// Returns 1 with Centre and Area written, 0 for fewer than three points or a
// zero area.
ZODOZE_EXPORT Integer ComputeGravityCenter(const TY_PointUV* Points, Long Count, TY_PointUV* Centre,
                                           Single* Area);
