// The menu of the horn-section form's Add Section button: "Horizontal horn
// section" appends a horizontal section; "Vertical horn section" is offered
// but stays disabled (vertical sections are not added by hand).
#pragma once

#include "kernel/HornSectionList.h"

#include <functional>

class QMenu;
class QWidget;

// The menu, owned by parent. After a chosen item has added its section (as
// one undo step, the new section current), added runs with the kind: the
// form refills itself and, for a horizontal section, turns to its first
// page and puts the focus in the section's name. Then the drawing is
// redrawn.
QMenu* NewHornSectionMenu(QWidget* parent, std::function<void(HornSectionKind)> added);
