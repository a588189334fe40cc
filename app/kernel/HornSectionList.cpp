/*
 * Edits the horn's section list, in which each entry holds a kind and a number into one of two
 * section arrays, so that the list and both arrays have to change together. Adding, copying and
 * deleting work on a local copy of the project's rudder data and commit it whole at the end;
 * returning before the commit leaves the project as it was. The lookups of the current section all
 * go through one position function, which tolerates a stored position that names no entry.
 */
#include "HornSectionList.h"

#include "HornSections.h"
#include "SectionLinks.h"

#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"
#include "core/MessageTexts.h"
#include "kernel/ProjectCommit.h"

#include <algorithm>
#include <utility>

namespace {

// Grows the array by one element at its end, kept from 1 as a new array
// starts, and returns its new upper bound.
template <class T>
int32_t AppendElement(ZArray<T>& list)
{
    list.ReDimPreserve(list.UBound() + 1);
    return list.UBound();
}

// Removes element k (inside the array): the later ones move down by one,
// and the array is left empty when its only element went.
template <class T>
void RemoveElement(ZArray<T>& list, int32_t k)
{
    const int32_t count = list.UBound();
    // Removing element 2 of 4 moves 3 to 2 and 4 to 3, then the array shrinks to 3. For the last
    // element the loop does not run and only the shrinking is left.
    for (int32_t i = k; i < count; ++i)
        list(i) = std::move(list(i + 1));
    if (count == 1)
        list.Erase();
    else
        list.ReDimPreserve(count - 1);
}

// The current position is a 16-bit number: a list that long takes no more.
bool ListIsFull(const TY_HornData& horn)
{
    if (horn.SectionIndex.UBound() < bounds::kListCount.high)
        return false;
    WarningBox(MessageText(Message::kNoMoreHornSections));
    return true;
}

// Appends an entry naming a new last section of the kind, made current, and
// returns the section's number in its array.
Integer AppendEntry(TY_HornData& horn, HornSectionKind kind)
{
    // The numbering restarts for each kind: with the entries horizontal 1, vertical 1, horizontal
    // 2, a new vertical section gets list position 4 but section number 2.
    const Integer position = Integer(AppendElement(horn.SectionIndex));
    horn.CurHornSection = position;
    TY_HornSectionRef& entry = horn.SectionIndex(position);
    if (kind == HornSectionKind::Horizontal) {
        entry.Section = Integer(AppendElement(horn.HornSectH));
        entry.IsHorizontal = kTrue;
    } else {
        entry.Section = Integer(AppendElement(horn.HornSectV));
        entry.IsHorizontal = kFalse;
    }
    return entry.Section;
}

std::u16string CopyName(const ZText& name)
{
    return (QStringLiteral("Copy of '") + RecordText(name) + QStringLiteral("'")).toStdU16String();
}

TY_HornSectionH CopyOf(const TY_HornSectionH& source)
{
    // Only the fields assigned here are carried over; the rest stay as a new record has them. A
    // field added to the record must be added here too if copies are to keep it.
    TY_HornSectionH copy;
    SetText(copy.Name, CopyName(source.Name));
    copy.iMat = source.iMat;
    copy.ZLoc = source.ZLoc;
    copy.XOrigin = source.XOrigin;
    copy.Nodes = source.Nodes;
    // One thickness for each segment between two nodes.
    if (source.Nodes.UBound() > 1)
        copy.Thick = source.Thick;
    copy.WebPos = source.WebPos;
    copy.WebThick = source.WebThick;
    return copy;
}

TY_HornSectionV CopyOf(const TY_HornSectionV& source)
{
    TY_HornSectionV copy;
    SetText(copy.Name, CopyName(source.Name));
    copy.iMat = source.iMat;
    copy.ZLoc = source.ZLoc;
    copy.Webs = source.Webs;
    copy.Nodes = source.Nodes;
    return copy;
}

// Stores the rudder data, changed on a copy, as one undo step.
void CommitHornSectionRudder(const TY_RudderData& changed)
{
    CommitRudderChange(changed, kHornSectionLabel);
}

}  // namespace

const QString kHornSectionLabel = QStringLiteral("Section data changed");

TY_HornData& ProjectHorn()
{
    return Project.RudderData.Horn;
}

Integer CurrentHornSectionPosition(const TY_HornData& horn)
{
    const Integer count = Integer(horn.SectionIndex.UBound());
    if (count == 0)
        return 0;
    // The fallback to 1 is only returned, not stored: with 3 entries and a stored 7 the result is
    // 1 while CurHornSection stays 7.
    return horn.CurHornSection >= 1 && horn.CurHornSection <= count ? horn.CurHornSection : Integer(1);
}

const TY_HornSectionRef* CurrentHornSectionEntry(const TY_HornData& horn)
{
    const Integer position = CurrentHornSectionPosition(horn);
    return position > 0 ? &horn.SectionIndex(position) : nullptr;
}

const TY_HornSectionH* CurrentHornSectionH(const TY_HornData& horn)
{
    const TY_HornSectionRef* entry = CurrentHornSectionEntry(horn);
    if (!entry || !entry->IsHorizontal || !horn.HornSectH.InBounds(entry->Section))
        return nullptr;
    return &horn.HornSectH(entry->Section);
}

TY_HornSectionH* CurrentHornSectionH(TY_HornData& horn)
{
    // as_const selects the const overload; without it this function would call itself without end.
    // The cast only takes back the const added here.
    return const_cast<TY_HornSectionH*>(CurrentHornSectionH(std::as_const(horn)));
}

const TY_HornSectionV* CurrentHornSectionV(const TY_HornData& horn)
{
    const TY_HornSectionRef* entry = CurrentHornSectionEntry(horn);
    if (!entry || entry->IsHorizontal || !horn.HornSectV.InBounds(entry->Section))
        return nullptr;
    return &horn.HornSectV(entry->Section);
}

TY_HornSectionV* CurrentHornSectionV(TY_HornData& horn)
{
    return const_cast<TY_HornSectionV*>(CurrentHornSectionV(std::as_const(horn)));
}

void MakeHornSectionCurrent(Integer position)
{
    // Writes to the project itself, not to a copy that is committed.
    TY_HornData& horn = ProjectHorn();
    if (horn.SectionIndex.InBounds(position))
        horn.CurHornSection = position;
}

Integer AddHornSection(HornSectionKind kind)
{
    if (ListIsFull(ProjectHorn()))
        return 0;
    TY_RudderData rudder = Project.RudderData;
    TY_HornData& horn = rudder.Horn;
    const Integer section = AppendEntry(horn, kind);
    if (kind == HornSectionKind::Horizontal) {
        TY_HornSectionH& added = horn.HornSectH(section);
        SetText(added.Name, u"To be entered");
        added.iMat = 1;
    } else {
        // AppendEntry has already set CurHornSection to the new position, so the name carries the
        // place in the list, not the number in HornSectV.
        SetText(horn.HornSectV(section).Name,
                QStringLiteral("Section nb. %1").arg(horn.CurHornSection).toStdU16String());
    }
    CommitHornSectionRudder(rudder);
    return horn.CurHornSection;
}

bool CopyHornSection()
{
    TY_RudderData rudder = Project.RudderData;
    TY_HornData& horn = rudder.Horn;
    // At most one of the two is set, since they need opposite kinds. Both are null for an empty
    // list or an entry without its section, and then the full-list message is not reached.
    const TY_HornSectionH* horizontal = CurrentHornSectionH(horn);
    const TY_HornSectionV* vertical = CurrentHornSectionV(horn);
    if ((!horizontal && !vertical) || ListIsFull(horn))
        return false;

    // The source's copy is taken before the arrays grow and move it.
    if (horizontal) {
        TY_HornSectionH copy = CopyOf(*horizontal);
        // AppendEntry runs as the index argument, so the array has grown before the new element is
        // looked up.
        horn.HornSectH(AppendEntry(horn, HornSectionKind::Horizontal)) = std::move(copy);
    } else {
        TY_HornSectionV copy = CopyOf(*vertical);
        horn.HornSectV(AppendEntry(horn, HornSectionKind::Vertical)) = std::move(copy);
    }
    CommitHornSectionRudder(rudder);
    return true;
}

bool DeleteHornSection()
{
    TY_RudderData rudder = Project.RudderData;
    TY_HornData& horn = rudder.Horn;
    const Integer position = CurrentHornSectionPosition(horn);
    if (position == 0)
        return false;
    // Taken by value: the removal and renumbering below overwrite the list's entries, while the
    // old number is needed to the end.
    const TY_HornSectionRef deleted = horn.SectionIndex(position);
    const bool horizontal = deleted.IsHorizontal != kFalse;

    if (horizontal && horn.HornSectH.InBounds(deleted.Section))
        RemoveElement(horn.HornSectH, deleted.Section);
    else if (!horizontal && horn.HornSectV.InBounds(deleted.Section))
        RemoveElement(horn.HornSectV, deleted.Section);
    // Deleting horizontal 1 from horizontal 1, vertical 1, horizontal 2 turns horizontal 2 into 1
    // and leaves vertical 1 alone, as the kinds are numbered apart.
    for (TY_HornSectionRef& entry : horn.SectionIndex) {
        if ((entry.IsHorizontal != kFalse) == horizontal && entry.Section > deleted.Section)
            --entry.Section;
    }
    RemoveElement(horn.SectionIndex, position);
    // Deleting position 3 makes 2 current, deleting 1 keeps 1, and an emptied list gives 0.
    horn.CurHornSection = horn.SectionIndex.IsDim() ? std::max<Integer>(1, Integer(position - 1)) : Integer(0);

    // Done on the copy before the commit, so the links change in the same step as the sections. It
    // takes the number the section had before the removal.
    if (horizontal && rudder.HasDCModel)
        RenumberDCHornSections(deleted.Section, rudder.DC);
    CommitHornSectionRudder(rudder);
    return true;
}
