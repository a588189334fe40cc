// The code tables: what each stored code means, where the forms list it and
// which string of the rudder library's table names it.
#pragma once

#include "RecordTypes.h"
#include "RudderTypes.h"
#include "TY_Rudder.h"

#include <string>
#include <vector>

namespace codes {

// Rule sets.
enum RuleSetCode : Long { kSteelShips = 0, kInland = 1, kCsrBulk = 2, kYachts = 3 };
constexpr int kRuleSetCount = 4;
// The rule sets 0 to 3; a project may hold any other number.
bool IsKnownRuleSet(Long ruleSet);
// The society's own rules (steel ships, inland, yachts), not the common
// structural rules of bulk carriers; false for an unknown code.
bool IsZarnRuleSet(Long ruleSet);
// The fixed name of a rule set; empty for an unknown code.
std::u16string RuleSetName(Long ruleSet);
// The sea-going rule sets (steel ships, CSR bulk carriers, yachts): a
// navigation notation, and a stress check of the blade sections.
bool IsSeaGoingRuleSet(Long ruleSet);
// The rule sets with ice classes (steel ships, inland, yachts).
bool RuleSetHasIceClasses(Long ruleSet);
// The rule sets that check a blade section in way of the recess a second
// time (steel ships, yachts).
bool RuleSetChecksRecess(Long ruleSet);
// A cone (of the coupling or of a pintle) is given by ti and lc under the
// society's own rules, by tS under the CSR, by neither for an unknown code.
bool RuleSetTakesTiAndLc(Long ruleSet);
bool RuleSetTakesTs(Long ruleSet);

// The yacht rules compute the rudder force with this factor on the rule
// speed.
constexpr Single kYachtSpeedFactor = 0.85f;
// The factor on the rule speed the rudder force is computed with:
// kYachtSpeedFactor under the yacht rules, 1 otherwise.
Single ForceSpeedFactor(Long ruleSet);

// Rudder types 1 to 11 and their supports: RudderTypes.h.
bool IsRudderType(Long code);
// List position (0-based) of the general-data form <-> rudder type code.
Long RudderTypeCode(int listPosition);        // 0 for a position outside 0-10
int RudderTypeListPosition(Long rudderType);  // -1 for an unknown code
std::u16string RudderTypeFormEntry(Long rudderType);
int RudderTypeTextId(Long rudderType);            // 0 for an unknown code
Integer RudderTypePintleCount(Long rudderType);   // 0 for an unknown code
bool RudderTypeHasHorn(Long rudderType);
bool RudderTypeHasTwoStockBearings(Long rudderType);  // types 5 to 10 and 6 bis
// The level of the horn's upper bearing: ZMidHornUp for type 4, the stock's
// lower bearing ZMid(1) for types 8 to 10, 0 for the other types.
Single UpperHornBearingLevel(const TY_RudderData& rudder);
int RudderTypeAxisCrossings(Long rudderType);     // expected stock-axis crossings of the blade
bool RudderTypeInScope(Long rudderType, Long ruleSet);

// Coupling types: 1 horizontal flange, 2 cone, 3 vertical flange, 4 continuous stock.
enum CouplingCode : Long { kHorizontalFlange = 1, kCone = 2, kVerticalFlange = 3, kContinuousStock = 4 };
int CouplingTypeTextId(Long couplingType);
bool CouplingUsesFlange(Long couplingType);

// Blade types 1 to 3.
enum BladeTypeCode : Long { kDoublePlated = 1, kStiffenedSinglePlate = 2, kNonStiffenedSinglePlate = 3 };
int BladeTypeTextId(Long bladeType);
// Blade profiles 1 to 8.
constexpr Long kHollowProfile = 2;
constexpr Long kHighLiftProfile = 4;
constexpr Long kSinglePlateProfile = 6;
constexpr Long kUserDefinedProfile = 7;
constexpr Long kMixedProfile = 8;
inline bool IsKnownProfile(Long profileType)
{
    return profileType >= 1 && profileType <= kMixedProfile;
}
int ProfileTypeTextId(Long profileType);
// The maker gives the profile's moments (high lift and user-defined
// profiles, 4 and 7).
bool ProfileHasMakersMoments(Long profileType);
// Location of the blade against the propeller 1 to 3.
int PropellerLocationTextId(Long location);

// Service notations 1 to 24 (22 "Bulk carrier CSR" switches the rule set to 2).
constexpr Long kBulkCarrier = 7;
constexpr Long kYacht = 17;
constexpr Long kTug = 18;
constexpr Long kBulkCarrierCsr = 22;
constexpr Long kIcebreaker = 23;
constexpr Long kCharterYacht = 24;
inline bool IsKnownServiceNotation(Long notation)
{
    return notation >= 1 && notation <= kCharterYacht;
}
int ServiceNotationTextId(Long notation);  // 500 ("unknown") outside 1-24
// The inland rule set's wording of a service-notation text.
std::u16string InlandServiceNotationText(std::u16string text);

// Navigation notations 1 to 5.
constexpr Long kUnrestrictedNavigation = 1;
constexpr Long kLastNavigation = 5;
inline bool IsKnownNavigation(Long navigation)
{
    return navigation >= kUnrestrictedNavigation && navigation <= kLastNavigation;
}
int NavigationTextId(Long navigation);  // 400 ("unknown") outside 1-5

// Inland range: list positions 0 "IN", 1 "IN(X)".
constexpr Long kInlandRangeIN = 0;
constexpr Long kInlandRangeINX = 1;
std::u16string InlandRangeName(Long range);
// Whether the rudder force reads the X of IN(X): under that range, and for
// a tug, which the rules give IN(X) with X at least 1.2 whatever its range
// (an X not given, 0, is that least).
bool InlandRangeReadsX(Long range, Long serviceNotation, Single x);

// Material types 0 to 4.
int MaterialTypeTextId(Long type);       // 0 outside 0-4
int MaterialShortNameTextId(Long type);  // 0 outside 0-4

// Bearing materials 1 to 4.
int BearingMaterialTextId(Long bearingMaterial);

// Stiffener orientation: 0 none, 1 horizontal, 2 vertical, 3 almost vertical.
enum StiffenerOrientation : Long {
    kNoOrientation = 0,
    kHorizontalStiffener = 1,
    kVerticalStiffener = 2,
    kAlmostVerticalStiffener = 3,
};
int StiffenerOrientationTextId(Long orientation);  // 0 for none or unknown

// Plate reinforcement types 0 to 11.
int ReinforcementTextId(Long reinforcement);

// Blade section location 1 to 3.
int SectionLocationTextId(Long location);

}  // namespace codes
