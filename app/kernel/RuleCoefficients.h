// The small rule formulas every check rests on: rule speeds and rule flags,
// material factors, the coefficients of the rudder force and torque,
// allowable stresses and bearing pressures, and a few sizing helpers.
//
// Pure functions of their arguments, in single precision; the three setters
// write only the rule-data block of the results record. Conditions: 1 ahead,
// 2 astern. Undefined evaluations (a zero divisor, a negative radicand) give
// an infinite or not-a-number value rather than a figure that looks valid.
#pragma once

#include "TY_Rudder.h"
#include "core/results/RuleData.h"

// HornFlag true for rudder types 4, 7, 8, 9, 10; false for 1, 2, 3, 5, 6, 11;
// unchanged for any other type.
void SetHornFlag(const TY_RudderData& rudder, RuleData& ruleData);

// ServiceFlag true for the service notations 11 to 14 and 19, and for 18
// (tug) under the steel-ship rules only.
void SetServiceFlag(Long serviceNotation, RuleData& ruleData, Long ruleSet);

// The speeds of the normal and the ice force set, in knots.
void ComputeRuleSpeeds(const TY_ShipData& ship, RuleData& ruleData);

// The minimum ahead speed of an ice class (km/h for the inland codes); 0 for
// any other code.
Single IceClassMinSpeed(Long iceClass);

// Rolled or extruded aluminium.
bool IsAluminium(const CMat& material);

// Factor k1 of the stock, pintle and bolt formulas.
Single MaterialFactorK1(const CMat& material, Long ruleSet);

// Min(yield, 0.7 tensile, 450).
Single RuleYieldStress(Single yield, Single tensile);

Single ShearModulus(Single young);

// Factor k of plates and sections.
Single MaterialFactorK(const CMat& material, Long ruleSet);
Single SteelFactorByYield(Single yield);
Single AluminiumFactor(Single yield, Single tensile, Long ruleSet);
Single MaterialReferenceStress(const CMat& material, Single k);

// y1 when x1 and x2 (nearly) coincide.
Single LinearInterpolate(Single x1, Single y1, Single x2, Single y2, Single x);

Single NavigationCoef(Long navigation);
Single InlandNavCoef(Long rangeIndex, Single inx);

// Aspect coefficient from the total area and the mean height.
Single AspectCoefK1(Single totalArea, Single meanHeight);
// Profile coefficient per condition; 0 for an unlisted profile or condition.
Single ProfileCoefK2(Integer profile, Integer condition);
Single IceProfileCoefK2(Single k2, Boolean inland, Boolean iceSpeed);
Single LocationCoefK3(Single propellerLocation);

Single TorqueAlpha(Integer condition, Boolean partFlag, Boolean hollowCsr);
Single TorqueLever(Single chord, Single area, Single areaAhead, Integer condition, Boolean partFlag,
                   Boolean hollowCsr);

// Aspect factor of a plate field s x l; capped at 1 when the flag is set or
// the field is longer than 2.5 s.
Single PlatingAspectFactor(Single s, Single l, Boolean capAtOne = kFalse);

Single BoltDiameter(Single d, Single kb, Single ks, Integer n, Single e);
Single StockYieldMoment(Single ruleDiameter, Single actualDiameter, Single k);

// The two thicknesses of a reinforcement of a plate of thickness t: at a
// boundary opening (flag true) or elsewhere. Untouched for an unknown type.
void ReinforcementFactors(Long rudderType, Single t, Boolean openings, Single& first, Single& second);

// Kinds of allowable stress.
enum StressKind : Integer { kBendingStress = 1, kShearStress = 2, kEquivalentStress = 3 };

Single AllowableSectionStress(Integer kind, Single k, Boolean recess, Long ruleSet, Boolean hornFlag);
Single AllowableHornStress(Integer kind, Single k);
Single AllowableBearingPressure(Long bearingMaterial);
