// The rudder library's surface: each export hands over to the code inside.
#include "RudderExports.h"

#include "GravityCenter.h"
#include "StringTable.h"

namespace {
constexpr Single kRudderDataVersion = 0.2f;
}

Long DLL_LoadRudderString(Long Id, char16_t* Buffer, Long Capacity)
{
    return rudder::LoadRudderString(Id, Buffer, Capacity);
}

Single GetRudderDataVersion()
{
    return kRudderDataVersion;
}

Integer ComputeGravityCenter(const TY_PointUV* Points, Long Count, TY_PointUV* Centre, Single* Area)
{
    if (!Centre || !Area)
        return 0;
    return rudder::ComputeGravityCenter(Points, Count, *Centre, *Area) ? 1 : 0;
}
