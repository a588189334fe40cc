#include "GeneralDataLists.h"

#include "CodeTables.h"
#include "Globals.h"

namespace {

struct ServiceRow {
    Long code;
    bool offered[4];  // by rule set: steel ships, inland, CSR, yachts
};

// In list order.
constexpr ServiceRow kServices[] = {
    {1, {true, true, true, false}},   {2, {true, true, true, false}},   {3, {true, true, true, false}},
    {4, {true, false, true, false}},  {5, {true, true, true, false}},   {6, {true, false, true, false}},
    {7, {true, true, true, false}},   {22, {true, false, true, false}}, {20, {true, false, true, false}},
    {21, {true, false, true, false}}, {8, {true, false, true, false}},  {9, {true, false, true, false}},
    {10, {true, true, true, false}},  {11, {true, true, true, false}},  {12, {true, true, true, false}},
    {13, {true, true, true, false}},  {14, {true, false, true, false}}, {15, {true, true, true, false}},
    {16, {true, false, true, false}}, {17, {true, false, false, true}}, {24, {true, false, false, true}},
    {18, {true, true, true, false}},  {19, {true, false, true, false}}, {23, {true, false, true, false}},
};

int KnownRuleSet(Long ruleSet)
{
    return ruleSet >= codes::kSteelShips && ruleSet <= codes::kYachts ? int(ruleSet) : int(codes::kSteelShips);
}

}  // namespace

std::vector<Long> ServiceNotationCodes(Long ruleSet)
{
    std::vector<Long> list;
    for (const ServiceRow& row : kServices)
        if (row.offered[KnownRuleSet(ruleSet)])
            list.push_back(row.code);
    return list;
}

std::vector<Long> IceClassCodes(Long serviceNotation, Long ruleSet)
{
    if (serviceNotation == codes::kIcebreaker)
        return {13, 14, 15, 16, 17, 18, 19};
    if (ruleSet == codes::kInland)
        return {0, 1, 20, 21, 22};
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

std::vector<Long> ProfileCodes(Long ruleSet)
{
    if (ruleSet == codes::kInland)
        return {1, 2, 3, 4, 5, 6, 7};
    return {1, 2, 3, 4, 5, 6, 8, 7};
}

Long RuleSetOfFlags()
{
    if (IsInlandRules)
        return codes::kInland;
    if (IsCSRRules)
        return codes::kCsrBulk;
    if (IsYachtRules)
        return codes::kYachts;
    return codes::kSteelShips;
}
