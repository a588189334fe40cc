// The beam model of each rudder type as the user sees it: its rows, each a
// span with its length and the value that the span or its support carries,
// from the top of the direct-calculation form.
//
// A row names its record by its link kind: the kind that the link wizard
// takes for the row designates the very record the row shows (BBlad(1) for
// kLinkBlade1, HornBeam for kLinkHornSpring ...).
#pragma once

#include "TY_Rudder.h"
#include "kernel/DCFields.h"

#include <QString>

#include <vector>

// What a link delivers.
enum DCLinkKind : Long {
    kLinkBlade1 = 0,        // BBlad(1) inertia from a blade section
    kLinkBlade2 = 1,
    kLinkBlade3 = 2,
    kLinkStock1 = 3,        // BStock(1) inertia from a diameter
    kLinkStock2 = 4,
    kLinkHornSpring = 5,    // HornBeam spring constant from a horn section
    kLinkSoleBeam = 6,      // SoleBeam inertia from a solepiece section
    kLinkSolePintle = 7,    // SoleBeamPintle inertia from its diameter
    kLinkJ1h = 8,
    kLinkJ2h = 9,
    kLinkJth = 10,
};

// How a row's span length reaches the user.
enum class DCLengthSource {
    None,     // the row has no span (a horn support or factor)
    Derived,  // computed from the levels of blade, bearings and horn
    Typed,    // entered (the two spans of the solepiece)
};

struct DCModelRow {
    QString frame;       // the group the row stands in: "Beam 1", "Solepiece", "Horn"
    QString lengthName;  // "L10"; empty without a span
    DCLengthSource length = DCLengthSource::None;
    QString valueName;   // "J10", "Spring", "Inertia J1h"; empty when the row shows the length alone
    QString unit;        // of the value: "cm4" or "N/m"
    DCLinkKind kind = kLinkBlade1;
    // The fields (DCFields.h) of the typed length, where the row has one,
    // and of the value, where it shows one.
    ValueField lengthField = fields::DCLength("", "");
    ValueField valueField = fields::DCValue("", "", bounds::kInertia);
};

// The rows of the rudder type's model from the top of the form: for the
// solepiece types the solepiece and its pintle beam first, then the beams
// from the bottom up, then the horn where there is one. Spade rudders (6,
// 11) show lengths only; types 1 and 3, which have no beam model, and
// unknown codes have no rows.
const std::vector<DCModelRow>& DCModelRows(Long rudderType);

// The spade rudder (type 6) also takes the two positions C1 and C2.
bool HasSpadePositions(Long rudderType);

// Where a kind takes its value from.
enum class DCLinkSource { BladeSections, HornSections, SolepieceSections, Diameter };
DCLinkSource LinkSourceOf(DCLinkKind kind);

// A solepiece section gives no section property to take a value from; the
// other sources all give one.
bool DerivesLinkedValue(DCLinkKind kind);

// The kind of value the kind's record carries: "Spring" for the horn
// spring, else "Inertia".
QString LinkedValueName(DCLinkKind kind);
// The field of the value as the form of the rudder type shows it ("J40",
// "Spring", "Inertia J1h"): the horn spring's range in N/m, else an
// inertia's in cm4; named LinkedValueName where the type shows no such row.
ValueField DCValueField(Long rudderType, DCLinkKind kind);

// The length of a row's span and the value it carries, from the record the
// kind designates.
Single DCRowLength(const TY_DCData& dc, DCLinkKind kind);
const Single& DCRowValue(const TY_DCData& dc, DCLinkKind kind);
// Whether the value follows its source and so cannot be typed. The two
// solepiece values can always be typed.
bool IsDCValueLinked(const TY_DCData& dc, DCLinkKind kind);
// Whether the row's value is taken from its source: a section it is linked
// to, or for a stock beam the stock's diameter or a diameter of its own.
bool IsDCValueDerived(const TY_DCData& dc, DCLinkKind kind);

// ---- The record a kind designates

// Kinds 3, 4 and 7 designate a stock-type beam (TY_BeamStock), kinds 5 and
// 8 to 10 a horn value (TY_BeamLink), the others a blade-type beam
// (TY_BeamBlade). Each accessor gives the record of a kind of its type,
// writable when the data are.
inline bool IsStockBeamKind(DCLinkKind kind)
{
    return kind == kLinkStock1 || kind == kLinkStock2 || kind == kLinkSolePintle;
}

inline bool IsHornValueKind(DCLinkKind kind)
{
    return kind == kLinkHornSpring || kind == kLinkJ1h || kind == kLinkJ2h || kind == kLinkJth;
}

template <class DC>
auto& StockBeamOf(DC& dc, DCLinkKind kind)
{
    switch (kind) {
    case kLinkStock1: return dc.BStock(1);
    case kLinkStock2: return dc.BStock(2);
    default: return dc.SoleBeamPintle;
    }
}

template <class DC>
auto& BladeBeamOf(DC& dc, DCLinkKind kind)
{
    switch (kind) {
    case kLinkBlade1: return dc.BBlad(1);
    case kLinkBlade2: return dc.BBlad(2);
    case kLinkBlade3: return dc.BBlad(3);
    default: return dc.SoleBeam;
    }
}

template <class DC>
auto& HornValueOf(DC& dc, DCLinkKind kind)
{
    switch (kind) {
    case kLinkJ1h: return dc.J1h;
    case kLinkJ2h: return dc.J2h;
    case kLinkJth: return dc.Jth;
    default: return dc.HornBeam;
    }
}
