// The number by which the user knows a horn section: "S n", n being its
// position in the horn's section list, where the horizontal and vertical
// sections stand together in the order they were made. The section list,
// the drawings (labels, highlight, picking), the direct-calculation wizard,
// the error list and the reports all name a section by it.
//
// The records keep a horizontal section by its number in HornSectH (the
// direct-calculation links, the results), which differs from its list
// position once a vertical section stands before it. These two routines
// turn one into the other; the program and the rudder library share them.
#pragma once

#include "TY_Rudder.h"

// The list position of horizontal section h (its number in HornSectH); 0
// when no entry names it.
inline Integer HornListPosition(const TY_HornData& horn, Integer h)
{
    for (int32_t p = 1; p <= horn.SectionIndex.UBound(); ++p) {
        const TY_HornSectionRef& entry = horn.SectionIndex(p);
        if (entry.IsHorizontal && entry.Section == h)
            return Integer(p);
    }
    return 0;
}

// The number in HornSectH of the section at list position p; 0 when the
// entry is a vertical section, names no horizontal section or is missing.
inline Integer HornSectHAt(const TY_HornData& horn, Integer p)
{
    if (!horn.SectionIndex.InBounds(p))
        return 0;
    const TY_HornSectionRef& entry = horn.SectionIndex(p);
    return entry.IsHorizontal && horn.HornSectH.InBounds(entry.Section) ? entry.Section : 0;
}
