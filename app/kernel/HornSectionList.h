// Adding a horn section: the list of horn sections (in the order the user
// sees them) gains an entry at its end, naming a new section at the end of
// the horizontal or the vertical sections, and the new entry becomes the
// current one.
#pragma once

#include "RecordTypes.h"

enum class HornSectionKind { Horizontal, Vertical };

// Appends a new section of the kind as the undo step "Section data
// changed", recorded before the append so that Undo removes the section.
// A new horizontal section is named "To be entered" and made of material 1;
// a new vertical one is named "Section nb. " and its place in the list. Every
// other field of the new section is empty or zero. A list already as long
// as a list position can count is refused with a message and left as it
// was. Returns the new list position, 0 when refused.
Integer AddHornSection(HornSectionKind kind);
