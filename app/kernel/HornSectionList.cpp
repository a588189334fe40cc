#include "HornSectionList.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"

#include <limits>

namespace {

// Grows the array by one element at its end, kept from 1 as a new array
// starts, and returns its new upper bound.
template <class T>
int32_t AppendElement(ZArray<T>& list)
{
    list.ReDimPreserve(list.UBound() + 1);
    return list.UBound();
}

}  // namespace

Integer AddHornSection(HornSectionKind kind)
{
    TY_HornData& horn = Project.RudderData.Horn;
    // The current section is a 16-bit position in the list.
    if (horn.SectionIndex.UBound() >= std::numeric_limits<Integer>::max()) {
        WarningBox(QStringLiteral("No more horn sections can be added."));
        return 0;
    }
    DataChanged(QStringLiteral("Section data changed"));

    const Integer position = Integer(AppendElement(horn.SectionIndex));
    horn.CurHornSection = position;
    TY_HornSectionRef& entry = horn.SectionIndex(position);
    if (kind == HornSectionKind::Horizontal) {
        entry.Section = Integer(AppendElement(horn.HornSectH));
        entry.IsHorizontal = kTrue;
        TY_HornSectionH& section = horn.HornSectH(entry.Section);
        SetText(section.Name, u"To be entered");
        section.iMat = 1;
    } else {
        entry.Section = Integer(AppendElement(horn.HornSectV));
        entry.IsHorizontal = kFalse;
        SetText(horn.HornSectV(entry.Section).Name,
                QStringLiteral("Section nb. %1").arg(position).toStdU16String());
    }
    return position;
}
