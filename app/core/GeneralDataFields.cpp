/*
 * Supplies the code lists and speed conversions that the general-data fields refer to, mostly by
 * passing the ship's rule set on to the list functions.
 */
#include "core/GeneralDataFields.h"

#include "core/CodeTables.h"
#include "core/GeneralDataLists.h"

namespace {

constexpr Single kKmPerKnot = 1.852f;

}  // namespace

std::vector<Long> ServiceNotationCodesOf(const TY_ShipData& ship)
{
    return ServiceNotationCodes(ship.RuleSet);
}

// The ship is not used; the parameter gives the function the same signature as the other code
// lists.
std::vector<Long> RudderTypeCodes(const TY_ShipData&)
{
    std::vector<Long> types;
    for (int position = 0; position < codes::kRudderTypeCount; ++position)
        types.push_back(codes::RudderTypeCode(position));
    return types;
}

std::vector<Long> IceClassCodesOf(const TY_ShipData& ship)
{
    return IceClassCodes(ship.ServiceNotation, ship.RuleSet);
}

std::vector<Long> ProfileCodesOf(const TY_ShipData& ship)
{
    return ProfileCodes(ship.RuleSet);
}

bool HasTypedR2(Long profileType)
{
    return profileType == codes::kUserDefinedProfile;
}

Single ShownSpeed(Single knots, Long ruleSet)
{
    return ruleSet == codes::kInland ? knots * kKmPerKnot : knots;
}

ValueRange ShownSpeedRange(Long ruleSet)
{
    if (ruleSet != codes::kInland)
        return bounds::kSpeed;
    // Both limits go through ShownSpeed, so they match the displayed value: 10 knots becomes 18.52
    // km/h.
    return {ShownSpeed(Single(bounds::kSpeed.low), ruleSet), ShownSpeed(Single(bounds::kSpeed.high), ruleSet), "km/h"};
}
