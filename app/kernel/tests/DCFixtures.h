// A rudder with complete direct-calculation data for every rudder type, and
// its force set, shared by the direct-calculation tests.
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"
#include "kernel/HornSections.h"
#include "kernel/SectionProperties.h"

#include <string_view>
#include <vector>

namespace dcfixture {

// Every rudder type that has a beam model.
inline const std::vector<Long> kModelTypes = {2, 4, 5, 6, 7, 8, 9, 10, 11};

inline TY_Rudder Project(Long rudderType)
{
    TY_Rudder project;
    project.ShipData.Materials->Add(kMatSteel);  // Young 206000 N/mm²
    TY_RudderData& r = project.RudderData;
    r.eRudderType = rudderType;
    r.Blade.Contour.iMat = 1;
    r.ZMid(1) = 5.0f;
    r.ZMid(2) = 7.0f;
    r.Horn.d = 3.0f;
    r.Horn.e = 0.8f;

    TY_DCData& dc = r.DC;
    dc.C1 = 0.6f;
    dc.C2 = 0.4f;
    dc.BBlad(1) = {1.0f, 5.0e5f, 0, kFalse};
    dc.BBlad(2) = {1.2f, 4.0e5f, 0, kFalse};
    dc.BBlad(3) = {0.8f, 3.0e5f, 0, kFalse};
    dc.BStock(1) = {0.6f, 0.3f, kFalse, 2.0e4f, kFalse};
    dc.BStock(2) = {2.0f, 0.28f, kFalse, 1.5e4f, kFalse};
    dc.SoleBeamPintle = {0.5f, 0.15f, kFalse, 3.0e3f, kFalse};
    dc.SoleBeam = {3.0f, 8.0e4f, 0, kFalse};
    dc.HornBeam.Value = 5.0e7f;
    dc.J1h.Value = 4.0e5f;
    dc.J2h.Value = 4.0e5f;
    dc.Jth.Value = 6.0e5f;
    return project;
}

// A blade section that is one straight plate of 10 mm, 1 m long at 0.1 m
// from the centre line, counted for both sides: 2e-4 m⁴, 20 000 cm⁴. Its
// shape is derived, as the project keeps it.
inline TY_BladeSection PlateSection(std::u16string_view name = u"", Single z = 0)
{
    TY_BladeSection s;
    SetText(s.Name, name);
    s.z = z;
    s.Nodes.ReDim(1, 2);
    s.Nodes(1) = {0.0f, 0.1f};
    s.Nodes(2) = {1.0f, 0.1f};
    s.Thick.ReDim(1, 1);
    s.Thick(1) = 10;
    s.Sym.ReDim(1, 1);
    s.Sym(1) = kTrue;
    ProfileThicknessAtWebs(s);
    return s;
}

// Rudder forces per condition; CR = CR1 + CR2.
inline ForceSet Forces()
{
    ForceSet f;
    f.CR(1) = 2.0e5f;
    f.CR(2) = 1.5e5f;
    f.CR1(1) = 1.2e5f;
    f.CR1(2) = 0.9e5f;
    f.CR2(1) = 0.8e5f;
    f.CR2(2) = 0.6e5f;
    return f;
}

// Results whose levels suit the fixture: the blade top lies below the lower
// stock bearing (the spade rudder type 6), except for type 11, whose lower
// bearing lies inside the blade; the blade centroid 0.45 m below ZMid(1).
inline TY_ResRudder Results(Long rudderType)
{
    TY_ResRudder results;
    results.AxisZHigh = rudderType == 11 ? 5.5f : 4.4f;
    results.BladeGeoResult.Centroid.v = 5.0f - 0.45f;
    results.BladeGeoResult.Hmean = 3.0f;
    return results;
}

// Half of a box horn profile 1 m long and 0.4 m high, plates of 10 mm,
// listed from large to small x; with a web of 10 mm at x = 0.5 when asked.
// Its shape is derived, as the project keeps it.
inline TY_HornSectionH BoxHornSection(bool withWeb)
{
    TY_HornSectionH s;
    s.Nodes.ReDim(1, 4);
    s.Nodes(1) = {1.0f, 0.0f};
    s.Nodes(2) = {1.0f, 0.2f};
    s.Nodes(3) = {0.0f, 0.2f};
    s.Nodes(4) = {0.0f, 0.0f};
    s.Thick.ReDim(1, 3);
    for (Single& t : s.Thick)
        t = 10;
    if (withWeb) {
        s.WebPos.ReDim(1, 1);
        s.WebThick.ReDim(1, 1);
        s.WebPos(1) = 0.5f;
        s.WebThick(1) = 10;
    }
    HornWebCrossings(s);
    return s;
}

}  // namespace dcfixture
