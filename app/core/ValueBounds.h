// The ranges outside which a value is one no rudder can have: the sizes and
// levels lie far beyond any ship, so that only damaged values fall outside
// them; the ship's own data keep to what a ship can have. A data file may
// still bring such a value: it is kept as read and named, and no run starts
// until it is corrected (kernel/BoundedValues.h); a DOS-era import sets it
// to 0.
//
// One range per kind of field, each written once: the edits of the forms,
// the walk of the values out of range and the DOS-era import all read them.
#pragma once

#include "KeptNumber.h"

#include <QString>

#include <cmath>
#include <limits>

struct ValueRange {
    double low;
    double high;
    const char* unit;  // empty for a plain number
    // An end that itself lies outside: a length must be above 0.
    bool lowExcluded = false;
    bool highExcluded = false;

    // False for a value that is not a number.
    bool Contains(double value) const
    {
        return (lowExcluded ? value > low : value >= low) && (highExcluded ? value < high : value <= high);
    }
    // The range as the messages word it, the ends as the forms take them:
    // "from -1 000 to 1 000 m", "above 0 and at most 500 m", "above -90 and
    // below 90 degrees", "at least 0 N.m".
    QString Wording() const;
};

// A number as the messages write it, as the boxes keep it (KeptNumber.h):
// seven significant digits, as a single holds them and the data file keeps
// them, without trailing zeros, the whole part in groups of three digits
// from four digits on, as the boxes of large values group it ("1 000",
// "10 000", "0.3", "-2 000"); from 1E+15 on, or where more than 10 decimals
// would be needed, in the data file's exponent form instead ("1E+30",
// "-1.5E-12"), never as "1e+30".
inline QString MessageNumber(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const KeptNumber kept = KeptNumberOf(value);
    if (UsesExponentForm(kept.value, kept.decimals))
        return kept.exponentForm;
    return GroupedText(FixedPointText(kept.value, kept.decimals));
}

inline QString ValueRange::Wording() const
{
    const QString withUnit = *unit ? QLatin1Char(' ') + QString::fromLatin1(unit) : QString();
    if (high >= double(std::numeric_limits<float>::max()))  // no upper end
        return (lowExcluded ? QStringLiteral("above ") : QStringLiteral("at least ")) + MessageNumber(low) + withUnit;
    if (!lowExcluded && !highExcluded)
        return QStringLiteral("from %1 to %2").arg(MessageNumber(low), MessageNumber(high)) + withUnit;
    const QString from = (lowExcluded ? QStringLiteral("above ") : QStringLiteral("at least ")) + MessageNumber(low);
    const QString to = highExcluded ? QStringLiteral(" and below ") : QStringLiteral(" and at most ");
    return from + to + MessageNumber(high) + withUnit;
}

// The one wording of a value refused for its range, a value that is not a
// number included: "Draught must be a number above 0 and at most 100 m.";
// a count says "a whole number".
inline QString OutOfRangeMessage(const QString& field, const ValueRange& range, const char* kind = "a number")
{
    return QStringLiteral("%1 must be %2 %3.").arg(field, QLatin1String(kind), range.Wording());
}

// Whether a project may hold the value: one within the range, or 0, which a
// field holds until it is given (a new project's length) and which an import
// puts in place of a value it cannot take. A value typed into a form must lie
// within the range itself.
inline bool IsStorable(double value, const ValueRange& range)
{
    return value == 0 || range.Contains(value);
}

namespace bounds {

// A length, size or opening in metres (the stock and its bearings have
// kStockSize): up to 1 km.
inline constexpr ValueRange kMetres{0, 1000, "m"};
// A level or coordinate in metres, either side of its origin; also the
// drawing extent (the graphical bounds).
inline constexpr ValueRange kLevel{-1000, 1000, "m"};
// The largest drawing extent (m) the blade and section drawings show: a
// project may hold a larger one, but it is then not drawn, and the blade
// takes no new nodes on a drawing it cannot show.
inline constexpr double kLargestDrawnExtent = 500;
// A thickness or diameter in millimetres: up to 10 m.
inline constexpr ValueRange kMillimetres{0, 10000, "mm"};
// The draught: above 0 once given, and up to 100 m, which no ship comes
// near and beyond which a draught typed in decimetres or smaller units lies.
inline constexpr ValueRange kDraught{0, 100, "m", true};
// The diameter of the stock or of a stock bearing, and a stock bearing's
// height (m): above 0 once given, and up to 5 m, four times the largest
// stock built, so that a size typed in millimetres is refused.
inline constexpr ValueRange kStockSize{0, 5, "m", true};
// The ship's length: above 0, and no ship reaches 500 m.
inline constexpr ValueRange kShipLength{0, 500, "m", true};
// A ship's speed, ahead or astern, in knots as stored.
inline constexpr ValueRange kSpeed{0, 100, "knots"};
// The X of the inland navigation range "IN(X)".
inline constexpr ValueRange kInlandX{0.3, 2, "m"};
// A factor of the rules' formulas, such as a profile's r2.
inline constexpr ValueRange kFactor{0, 10, ""};
// A moment the maker gives, such as a cone coupling's (N.m): 0 or more, of
// any size a value holds.
inline constexpr ValueRange kMoment{0, std::numeric_limits<float>::max(), "N.m"};
// The diameter of a generated circle of bolts (m): above 0, as a circle of
// no size would stack every bolt at the axis.
inline constexpr ValueRange kBoltCircleDiameter{kMetres.low, kMetres.high, "m", true};
// The angle from the x axis of the first bolt of a generated circle: a
// turn either way. Far beyond it a single's steps grow wider than the pitch,
// and the bolts stack, or lie elsewhere than the angle shown.
inline constexpr ValueRange kCircleStartAngle{-360, 360, "degrees"};
// A bolt's angle: two turns either way, so that every bolt of a generated
// circle, whose angles go on from its start angle by whole pitches (up to
// a turn beyond it), keeps its angle as stored.
inline constexpr ValueRange kBoltAngle{-720, 720, "degrees"};
// An area such as the rudder horn's, in square metres ("²" would read as a
// line break in a message).
inline constexpr ValueRange kArea{0, 1000, "m2"};
// A blade or horn section node (m): beyond these it is a typing slip, as no
// section reaches that far from its origin.
inline constexpr ValueRange kSectionNodeX{-1000, 1000, "m"};
inline constexpr ValueRange kSectionNodeY{-500, 500, "m"};
// The lean of an almost vertical stiffener from the vertical: at a right
// angle it would lie level, and no longer rise through the blade.
inline constexpr ValueRange kStiffenerLean{-90, 90, "degrees", true, true};

}  // namespace bounds

// ---- A material's values
//
// A material never takes a value of 0 or below: it keeps the one it holds
// (Materials.h), its type's or, for a steel's butt-weld coefficient, the
// no-value mark. Such a value reads as one not given; a value above 0 must
// lie within its range.
namespace bounds {

// A yield stress or tensile strength: above 0, and up to 2000 N/mm2, beyond
// the strongest steels a rudder is made of.
inline constexpr ValueRange kMaterialStrength{0, 2000, "N/mm2", true};
// Young's modulus: from 1000 N/mm2, below any metal, so that a modulus typed
// in kN/mm2 (206 for steel) is refused, up to 500000 N/mm2, more than twice
// steel's.
inline constexpr ValueRange kYoungModulus{1000, 500000, "N/mm2"};
// The butt-weld coefficient, the strength of the weld to that of the plate:
// above 0 and up to 1.
inline constexpr ValueRange kButtWeldCoefficient{0, 1, "", true};

}  // namespace bounds

// Whether a material may be given the value: one within the range, or a
// number of 0 or below, which it does not take.
inline bool IsStorableMaterialValue(double value, const ValueRange& range)
{
    return range.Contains(value) || (value <= 0 && std::isfinite(value));
}

// ---- The direct-calculation beam model
//
// Its positions C1 and C2 and the diameters its inertias are taken from
// keep to kMetres, its typed spans to kTypedSpan. Its inertias, horn factors and horn spring
// are shown and typed as whole numbers: positive, so at least 1, and finite,
// far beyond any rudder.
namespace bounds {

// An inertia or a horn factor (J1h, J2h, Jth) in cm4: up to 100 m4, the
// inertia of a solid round bar 6.7 m across.
inline constexpr ValueRange kInertia{1, 1e12, "cm4"};
// The spring constant of the horn support in N/m: up to 1e13 N/m, a
// thousand times the stiffest horn (a horn of 1 m4 over 1 m, about 6e11).
inline constexpr ValueRange kSpring{1, 1e13, "N/m"};
// A span of the model typed on its form (m): from the millimetre its box
// shows, as a span of no length carries nothing and one shorter would show
// as 0.000, up to kMetres' kilometre.
inline constexpr ValueRange kTypedSpan{0.001, kMetres.high, "m"};

}  // namespace bounds

// ---- Counts
//
// The number of elements a list may hold, and the numbers of a short list
// of choices (0 none).
namespace bounds {

// A list of the data file (nodes, stiffeners, sections, bolts...): the
// current-row fields that index it are 16-bit.
inline constexpr ValueRange kListCount{0, 32767, ""};
// The pintles of a rudder: at most three.
inline constexpr ValueRange kPintles{0, 3, ""};
// A bearing material, 1 to 4 (0 none).
inline constexpr ValueRange kBearingMaterials{1, 4, ""};
// A plate's reinforcement type, 0 (no reinforcement) to 11.
inline constexpr ValueRange kReinforcementTypes{0, 11, ""};
// The bolts of a circle the coupling form generates.
inline constexpr ValueRange kCircleBolts{1, 100, ""};

}  // namespace bounds
