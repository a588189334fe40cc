/*
 * Translates the codes a project stores into names, text ids, list positions and yes-or-no rules.
 * Rudder types have several properties and live in one table that is searched by code; the simpler
 * codes go through a short list of ids or a plain sum. Functions that return a text id leave
 * fetching the text to the caller. The tables are constant and no function keeps state, so calls
 * may come in any order. Stored codes can be out of range, so each lookup checks its code before
 * using it as an index.
 */
#include "CodeTables.h"

#include <array>

namespace codes {
namespace {

// One row holds the properties kept here for a type, so a new type needs a complete row and a
// matching kRudderTypeCount. Text ids are not unique: codes 6 and 11 share 605, 9 and 10 share
// 608, so an id cannot be turned back into a code.
struct RudderTypeRow {
    Long code;
    const char16_t* formEntry;
    int textId;
    Integer pintles;
    bool horn;
    int crossings;
    std::array<bool, kRuleSetCount> inScope;  // by rule set 0 to 3
};

// In list order of the general-data form.
constexpr RudderTypeRow kRudderTypes[kRudderTypeCount] = {
    {1, u" 1  - 4 bearing rudder (1 stock bearing)", 600, 3, false, 0, {true, false, false, true}},
    {2, u" 2  - 3 bearing rudder (1 stock bearing)", 601, 2, false, 4, {true, false, false, true}},
    {3, u" 3  - 4 bearing rudder (with simplex shaft)", 602, 1, false, 2, {true, false, false, true}},
    {4, u" 4  - 3 bearing semi-spade rudder (1 stock bearing)", 603, 2, true, 6, {true, false, false, true}},
    {5, u" 5  - 3 bearing rudder (2 stock bearings)", 604, 1, false, 2, {true, true, true, true}},
    {6, u" 6  - 2 bearing spade rudder (2 stock bearings)", 605, 0, false, 2, {true, true, true, true}},
    {11, u" 6 bis  - 2 bearing spade rudder (2 stock bearings)", 605, 0, false, 2, {true, false, false, true}},
    {7, u" 7  - 3 bearing semi-spade rudder (2 stock bearings)", 606, 1, true, 4, {true, false, true, true}},
    {8, u" 8  - 3 bearing semi-spade rudder (2 stock bearings)", 607, 1, true, 6, {true, false, false, true}},
    {9, u" 9  - 3 bearing semi-spade rudder (2 stock bearings)", 608, 1, true, 4, {true, false, true, true}},
    {10, u"10 - 3 bearing semi-spade rudder (2 stock bearings)", 608, 1, true, 6, {true, false, false, true}},
};

// Searches by code because a row's position does not follow from it: code 11 sits at position 6,
// between 6 and 7. The pointer leads into the constant table and stays valid; callers must test it
// for null.
const RudderTypeRow* FindRudderType(Long code)
{
    for (const auto& row : kRudderTypes)
        if (row.code == code)
            return &row;
    return nullptr;
}

// Text id of a code from a contiguous table starting at firstCode; 0 outside.
int IdFrom(Long code, Long firstCode, std::initializer_list<int> ids)
{
    // Position in the list: with firstCode 1, code 3 gives 2, the third id. The list must
    // therefore have no gaps.
    const Long k = code - firstCode;
    if (k < 0 || k >= Long(ids.size()))
        return 0;
    return ids.begin()[k];
}

void ReplaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to)
{
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // word, as "Tug / Pusher" contains "Tug", is not replaced again. The searched text must not be
    // empty, or the loop would never end.
    for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::u16string RuleSetName(Long ruleSet)
{
    switch (ruleSet) {
    case kSteelShips: return u"Zarn Rules - Steel Ships";
    case kInland: return u"Zarn Rules - Inland Navigation";
    case kCsrBulk: return u"IACS CSR - Bulk Carriers";
    case kYachts: return u"Zarn Rules - Yachts KT208";
    default: return {};
    }
}

bool IsKnownRuleSet(Long ruleSet)
{
    return ruleSet >= 0 && ruleSet < kRuleSetCount;
}

bool IsZarnRuleSet(Long ruleSet)
{
    return IsKnownRuleSet(ruleSet) && ruleSet != kCsrBulk;
}

bool IsSeaGoingRuleSet(Long ruleSet)
{
    return IsKnownRuleSet(ruleSet) && ruleSet != kInland;
}

bool RuleSetHasIceClasses(Long ruleSet)
{
    return IsZarnRuleSet(ruleSet);
}

bool RuleSetChecksRecess(Long ruleSet)
{
    return ruleSet == kSteelShips || ruleSet == kYachts;
}

bool RuleSetTakesTiAndLc(Long ruleSet)
{
    return IsZarnRuleSet(ruleSet);
}

bool RuleSetTakesTs(Long ruleSet)
{
    return ruleSet == kCsrBulk;
}

Single ForceSpeedFactor(Long ruleSet)
{
    return ruleSet == kYachts ? kYachtSpeedFactor : 1.0f;
}

bool IsRudderType(Long code) { return FindRudderType(code) != nullptr; }

Long RudderTypeCode(int listPosition)
{
    // Checked first because the position indexes the table directly.
    if (listPosition < 0 || listPosition >= kRudderTypeCount)
        return 0;
    return kRudderTypes[listPosition].code;
}

int RudderTypeListPosition(Long rudderType)
{
    for (int p = 0; p < kRudderTypeCount; ++p)
        if (kRudderTypes[p].code == rudderType)
            return p;
    return -1;
}

std::u16string RudderTypeFormEntry(Long rudderType)
{
    const auto* row = FindRudderType(rudderType);
    // Falls back to an empty literal, since a string cannot be built from a null pointer.
    return row ? row->formEntry : u"";
}

int RudderTypeTextId(Long rudderType)
{
    const auto* row = FindRudderType(rudderType);
    return row ? row->textId : 0;
}

Integer RudderTypePintleCount(Long rudderType)
{
    const auto* row = FindRudderType(rudderType);
    return row ? row->pintles : 0;
}

bool RudderTypeHasHorn(Long rudderType)
{
    const auto* row = FindRudderType(rudderType);
    return row && row->horn;
}

bool RudderTypeHasTwoStockBearings(Long rudderType)
{
    // The known-type test is needed because the negation alone would turn a "no" for an unknown
    // code into a "yes".
    return IsRudderType(rudderType) && !RudderTypeHasOneStockBearing(rudderType);
}

// A result of 0 can also be a real level, so a caller that must tell the two apart has to look at
// the rudder type.
Single UpperHornBearingLevel(const TY_RudderData& rudder)
{
    if (RudderTypeHasUpperHornBearingAtStock(rudder.eRudderType))
        return rudder.ZMid(1);
    if (rudder.eRudderType == kRudderType4)
        return rudder.Horn.ZMidHornUp;
    return 0;
}

int RudderTypeAxisCrossings(Long rudderType)
{
    const auto* row = FindRudderType(rudderType);
    return row ? row->crossings : 0;
}

bool RudderTypeInScope(Long rudderType, Long ruleSet)
{
    const auto* row = FindRudderType(rudderType);
    // The order matters: the rule set is checked before the cast, as a negative one would become a
    // huge index. Type 11 is in scope for rule sets 0 and 3 only, type 6 for all four.
    return row && IsKnownRuleSet(ruleSet) && row->inScope[size_t(ruleSet)];
}

int CouplingTypeTextId(Long couplingType) { return IdFrom(couplingType, 1, {650, 651, 652, 653}); }

bool CouplingUsesFlange(Long couplingType)
{
    return couplingType == kHorizontalFlange || couplingType == kVerticalFlange;
}

int BladeTypeTextId(Long bladeType) { return IdFrom(bladeType, 1, {670, 671, 672}); }

int ProfileTypeTextId(Long profileType)
{
    // Profiles 1 to 8 map to ids 630 to 637.
    return profileType >= 1 && profileType <= 8 ? 629 + profileType : 0;
}

bool ProfileHasMakersMoments(Long profileType)
{
    return profileType == kHighLiftProfile || profileType == kUserDefinedProfile;
}

int PropellerLocationTextId(Long location) { return IdFrom(location, 1, {680, 681, 682}); }

int ServiceNotationTextId(Long notation)
{
    // Notations 1 to 23 map to 501 to 523; 24 lies outside that run, at 723, and needs its own
    // case.
    if (notation >= 1 && notation <= 23)
        return 500 + notation;
    return notation == kCharterYacht ? 723 : 500;
}

// Matching is case-sensitive and works on parts of words: "Bulk carrier" becomes "Bulk cargo",
// while a capitalised "Ship" stays as it is.
std::u16string InlandServiceNotationText(std::u16string text)
{
    ReplaceAll(text, u"ship", u"vessel");
    ReplaceAll(text, u"carrier", u"cargo");
    ReplaceAll(text, u"Tug", u"Tug / Pusher");
    ReplaceAll(text, u"Split hopper dredger/", u"Split hopper ");
    return text;
}

int NavigationTextId(Long navigation)
{
    return IsKnownNavigation(navigation) ? 400 + navigation : 400;
}

bool InlandRangeReadsX(Long range, Long serviceNotation, Single x)
{
    // A tug with range 0 and X 1.5 gives true, with X 0 false; under range 1 the answer is true
    // even when X is 0.
    return range == kInlandRangeINX || (serviceNotation == kTug && x != 0);
}

std::u16string InlandRangeName(Long range)
{
    switch (range) {
    case 0: return u"IN";
    case 1: return u"IN(X)";
    default: return {};
    }
}

int MaterialTypeTextId(Long type) { return IdFrom(type, 0, {534, 535, 536, 537, 538}); }

int MaterialShortNameTextId(Long type) { return IdFrom(type, 0, {534, 539, 540, 541, 542}); }

int BearingMaterialTextId(Long bearingMaterial) { return IdFrom(bearingMaterial, 1, {550, 551, 552, 553}); }

// The list starts at code 1, so 0, no orientation, falls outside and gives 0.
int StiffenerOrientationTextId(Long orientation) { return IdFrom(orientation, 1, {700, 701, 702}); }

int ReinforcementTextId(Long reinforcement)
{
    // A list and not a sum, because the ids stop following the codes after 6: code 7 gives 718, 9
    // gives 708 and 11 gives 717. Code 0 has a text of its own, 710.
    return IdFrom(reinforcement, 0, {710, 711, 712, 713, 714, 715, 716, 718, 719, 708, 709, 717});
}

int SectionLocationTextId(Long location) { return IdFrom(location, 1, {720, 721, 722}); }

}  // namespace codes
