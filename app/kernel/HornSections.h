// The horizontal sections of a rudder horn: area properties, the closed
// torsion cell, the horn's torsional constant and spring constant, the loads
// at each section for both conditions and the stresses against the rule's
// allowable horn stresses.
//
// Coordinates, ZLoc, XOrigin, d and e in m; thicknesses in mm; forces in N,
// moments in N·m, stresses in N/mm².
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// Properties, torsion cell, Jth and spring constant of horizontal horn
// section i into the result, from the section's shape as derived
// (HornWebCrossings). A section that cannot be calculated is reported "not
// calculable" in the error list; a horn without its d asks for it. The
// error lines of this file name section i by its number in the horn's
// section list ("Horn section nb. 4"), as the user knows it.
void ComputeHornSection(Integer i, const TY_HornData& horn, HornSectionResult& result);

// ArcCoef, WebFaceY1 and WebFaceY2 of the section.
void HornWebCrossings(TY_HornSectionH& section);

// Adds the webs to the sums (the web height from the signed face ordinates)
// and sets the centre.
void HornWebSums(const TY_HornSectionH& section, SectionSums& sums);

// The section's sums, torsion cell, Fb, Ft, SumUT, Jth and, with the horn's
// d, the spring constant Z (ComputeHornSection without a word to the user).
// False when the section cannot be calculated: no nodes, no area, a plate
// of no thickness or no bending inertia.
bool HornSectionProperties(const TY_HornSectionH& section, Single d, Single e, HornSectionResult& result);

// The torsion lever of horizontal horn section i: from the centre of its
// area to the stock axis, 0 where the centre lies behind it (m). A section
// without nodes has its centre at its origin.
Single HornTorsionLever(const TY_RudderData& rudder, Integer i);

// A data file may keep a lever to the millimetre: kept so, it is the lever
// its section gives (core/SameValue.h: IsSameKeptValue).
inline constexpr int kTorsionLeverDecimals = 3;

// Support forces, shear force, bending moment and torsional moment of
// section i for both conditions into HornResults(i), with the torsion lever
// the project derived (HornSecValue3). With direct calculation the forces
// come from the beam model's node reactions.
void HornSectionForces(Integer i, Boolean directCalculation, const TY_RudderData& rudder, TY_ResRudder& results);

// Section modulus, material factor, smallest thickness, stresses and checks
// of section i. A stress that cannot be formed is reported once per section
// and its check carries a ratio that cannot pass.
void HornSectionStresses(Integer i, const TY_RudderData& rudder, const MaterialsRef& materials,
                         HornSectionResult& result, Boolean useIce, Long ruleSet);

// The smallest plate thickness of the section that is not 0 (mm); 0 when
// every thickness is 0.
Single HornMinThickness(const TY_HornSectionH& section);
