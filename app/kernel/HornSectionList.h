// The list of horn sections, in the order the user sees them: each entry
// names a section of the horizontal or of the vertical sections by its
// number there. Sections are added, copied and deleted here, and one of
// them is the current one (CurHornSection, a position in the list).
//
// Every change is the undo step "Section data changed", recorded before the
// change, so that Undo brings the list, the sections and the current
// section back as they were.
#pragma once

#include "RecordTypes.h"
#include "TY_Rudder.h"

#include <QString>

enum class HornSectionKind { Horizontal, Vertical };

// The project's horn, and the undo label of a change to its sections.
TY_HornData& ProjectHorn();
extern const QString kHornSectionLabel;

// The position of the current section: CurHornSection, or 1 when it names
// no entry; 0 when the project has no horn section.
Integer CurrentHornSectionPosition(const TY_HornData& horn);
// The entry at the current position; null without sections.
const TY_HornSectionRef* CurrentHornSectionEntry(const TY_HornData& horn);
// The current section's record when it is of that kind, null otherwise
// (and when the entry names no section of its array: a damaged project).
TY_HornSectionH* CurrentHornSectionH(TY_HornData& horn);
const TY_HornSectionH* CurrentHornSectionH(const TY_HornData& horn);
TY_HornSectionV* CurrentHornSectionV(TY_HornData& horn);
const TY_HornSectionV* CurrentHornSectionV(const TY_HornData& horn);

// Makes the entry at the position current (a choice in the list, a level
// picked on the drawing); a position outside the list changes nothing. Not
// an edit: no undo step.
void MakeHornSectionCurrent(Integer position);

// Appends a new section of the kind as the undo step "Section data
// changed", recorded before the append so that Undo removes the section.
// A new horizontal section is named "To be entered" and made of material 1;
// a new vertical one is named "Section nb. " and its place in the list. Every
// other field of the new section is empty or zero. A list already as long
// as a list position can count is refused with a message and left as it
// was. Returns the new list position, 0 when refused.
Integer AddHornSection(HornSectionKind kind);

// Appends a copy of the current section, of the same kind, and makes it
// current: named "Copy of '" + its name + "'", with its material and
// location and its nodes, segment thicknesses and webs (a vertical section:
// both curves); a horizontal copy has its shape derived from them
// (SectionShapes.h). The copy has no current node or web, and the torsion
// lever a run derives is not copied. Nothing without a current section, and a full list is
// refused as by AddHornSection; the result is false then.
bool CopyHornSection();

// Deletes the current section: the entries after it move up, the sections
// of its kind after it in their array move down by one (and the entries
// naming them follow), and the section above becomes current (the new
// first one when the first went). The direct-calculation values linked to
// a deleted horizontal section are unlinked, and those linked to the
// horizontal sections after it follow them. Nothing without a current
// section; the result is false then.
bool DeleteHornSection();
