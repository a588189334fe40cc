// Check of the cone coupling between rudder stock and blade: taper, massive
// part and slogging nut, push-up pressure, length and force, and the key of
// a keyed coupling. The push-up length also serves the pintle cones.
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"

// Status of ComputeConeCoupling: the caller's 0 stays when all is well; a
// later failure overwrites an earlier one.
enum ConeCouplingStatus : Integer {
    kConeOk = 0,
    kConeWrongGeometry = 1,     // a zero cone length, du, dG, dE, pressure length or taper
    kConeNullMeanDiameter = 3,  // dm or dE zero in the push-up step
    kConeNoStockDiameter = 5,   // no rule stock diameter or stock material factor
};

// ks: material factor k1 of the stock; stockMaterial: the stock's material
// index; dt: rule stock diameter for torsion (mm); da: actual stock diameter
// (mm); Mb: bending moment in the coupling (N·m).
void ComputeConeCoupling(Long ruleSet, const TY_Cone& cone, const MaterialsRef& materials, Single ks,
                         Long stockMaterial, Single dt, Single da, Single Mb, ConeResult& result,
                         Integer& status);

// Push-up pressures, lengths and force for the moment M (N·m) over the
// pressure length l (mm); reads MeanDia, Taper and ReH of the result.
void ConePushUpPressure(ConeResult& result, Single M, Single l, Single dE, Single Mb, Single E,
                        Boolean ruleSet2Flag, Integer& status, Long ruleSet);

// The least (length1) and largest (length2) push-up length (mm) for the
// pressure p; a = dm / dE. Both outputs stay as they were when the taper c
// is 0. length2 is kPushUpNotCalculable when it cannot be determined.
void ConePushUpLength(Single p, Single dm, Single c, Single a, Single E, Single ReH, Boolean ruleSet2Flag,
                      Single& length1, Single& length2, Long ruleSet, Single pPerm);

// A material of a cone part: the collection's item at index, or a default
// steel when the index is 0 or names no material.
CMat ConeMaterial(const MaterialsRef& materials, Long index);

// The yield stress the cone formulas use for a material: the rule yield
// stress, or under rule set 3 for aluminium the material's reference stress.
Single ConeMaterialYield(const CMat& material, Long ruleSet);

// The four key fields of a keyed coupling; MY is the design yield moment
// of the stock (N·m).
void ConeKeyShearArea(ConeResult& result, const MaterialsRef& materials, Long keyMaterial, Single dm,
                      Single MY, Long stockMaterial, Long ruleSet);
