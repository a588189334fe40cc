// Rule check of one pintle, its cone coupling and its bearing.
#pragma once

#include "RecordTypes.h"

// (1 To 2) is the condition: 1 ahead, 2 astern. Dimensions in mm, forces in
// N, moments in N·m, stresses and pressures in N/mm².
struct PintleResult {
    Single K1 = 0;
    Fixed<Single, 1, 2> FaNormal;
    Fixed<Single, 1, 2> MbNormal;
    Fixed<Single, 1, 2> FaIce;
    Fixed<Single, 1, 2> MbIce;
    Fixed<Single, 1, 2> DA;
    Fixed<Single, 1, 2> DARatio;
    Single FC = 0;
    Single Taper = 0;
    Fixed<Single, 1, 2> DE;
    Fixed<Single, 1, 2> DERatio;
    Fixed<Single, 1, 2> DG;
    Fixed<Single, 1, 2> DGRatio;
    Fixed<Single, 1, 2> HL;
    Fixed<Single, 1, 2> HLRatio;
    Single TNMin = 0;
    Single DNMin = 0;
    Fixed<Single, 1, 2> PushReq;
    Fixed<Single, 1, 2> PushPerm;
    Fixed<Single, 1, 2> PushRatio;
    Single ReHMassive = 0;
    Fixed<Single, 1, 2> PushUpLen;
    Fixed<Single, 1, 2> BearPress;
    Fixed<Single, 1, 2> BearAllow;
    Fixed<Single, 1, 2> BearRatio;
    Single LenDiaRatio = 0;
    Single Clearance = 0;
    Single BushMinThick = 0;
    bool operator==(const PintleResult&) const = default;
};
