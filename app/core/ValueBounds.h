// The ranges outside which a value is one no rudder can have. They lie far
// beyond any ship, so that only damaged values fall outside them; where a
// project enters the program (a data file, a DOS-era import) such a value is
// refused before a computation could turn it into a result that passes.
#pragma once

#include <QString>

struct ValueRange {
    double low;
    double high;
    const char* unit;
    // The ends themselves lie outside the range.
    bool openEnds = false;

    // False for a value that is not a number.
    bool Contains(double value) const
    {
        return openEnds ? value > low && value < high : value >= low && value <= high;
    }
    // "0 to 1000 m", or "-90 to 90 degrees, ends excluded"
    QString Text() const
    {
        const QString text = QStringLiteral("%1 to %2 %3").arg(low).arg(high).arg(QLatin1String(unit));
        return openEnds ? text + QStringLiteral(", ends excluded") : text;
    }
};

namespace bounds {

// A length, bearing size, stock diameter or opening in metres: up to 1 km.
inline constexpr ValueRange kMetres{0, 1000, "m"};
// A level or coordinate in metres, either side of its origin.
inline constexpr ValueRange kLevel{-1000, 1000, "m"};
// A thickness or diameter in millimetres: up to 10 m.
inline constexpr ValueRange kMillimetres{0, 10000, "mm"};
// The draught: up to 100 m.
inline constexpr ValueRange kDraught{0, 100, "m"};
// A blade or horn section node (m): beyond these it is a typing slip, as no
// section reaches that far from its origin.
inline constexpr ValueRange kSectionNodeX{-1000, 1000, "m"};
inline constexpr ValueRange kSectionNodeY{-500, 500, "m"};
// The lean of an almost vertical stiffener from the vertical: at a right
// angle it would lie level, and no longer rise through the blade.
inline constexpr ValueRange kStiffenerLean{-90, 90, "degrees", true};

}  // namespace bounds

// ---- The direct-calculation beam model
//
// Its lengths (the typed spans, C1 and C2) and the diameters its inertias
// are taken from keep to kMetres. Its inertias, horn factors and horn spring
// are shown and typed as whole numbers: positive, so at least 1, and finite,
// far beyond any rudder.
namespace bounds {

// An inertia or a horn factor (J1h, J2h, Jth) in cm4: up to 100 m4, the
// inertia of a solid round bar 6.7 m across.
inline constexpr ValueRange kInertia{1, 1e12, "cm4"};
// The spring constant of the horn support in N/m: up to 1e13 N/m, a
// thousand times the stiffest horn (a horn of 1 m4 over 1 m, about 6e11).
inline constexpr ValueRange kSpring{1, 1e13, "N/m"};

}  // namespace bounds
