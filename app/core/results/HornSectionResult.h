// Properties, torsion cell, forces and stresses of one horizontal horn
// section.
#pragma once

#include "core/results/SectionSums.h"

// (1 To 2) is the condition: 1 ahead, 2 astern. Forces in N, moments in N·m,
// stresses in N/mm².
struct HornSectionResult {
    Single K = 0;          // material factor k1 of the section's material
    SectionSums Total;     // SumX2A about the centroid
    Single WebArea = 0;    // m²
    Single CellArea = 0;   // area of the torsion cell, both halves, m²
    Single TMin = 0;       // smallest plate thickness, mm
    SectionSums Plating;
    Single W = 0;          // m³
    Single YMax = 0;       // m
    Single Z = 0;          // spring constant 1/(fb + ft)
    Single Fb = 0;         // bending flexibility × 1e8
    Single Ft = 0;         // torsional flexibility × 1e8
    Single SumUT = 0;
    Single Jth = 0;        // torsional constant, m⁴
    Fixed<Single, 1, 2> LowerSupportForce;
    Fixed<Single, 1, 2> UpperSupportForce;
    Fixed<Single, 1, 2> QNormal;
    Fixed<Single, 1, 2> MNormal;
    Fixed<Single, 1, 2> QIce;
    Fixed<Single, 1, 2> MIce;
    Fixed<Single, 1, 2> Torsion;
    Fixed<Single, 1, 2> TauShear;
    Fixed<Single, 1, 2> TauTorsion;
    Fixed<StressCheck, 1, 2> BendingCheck;
    Fixed<StressCheck, 1, 2> ShearCheck;
    Fixed<StressCheck, 1, 2> EquivalentCheck;
    bool operator==(const HornSectionResult&) const = default;
};
