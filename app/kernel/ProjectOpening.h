// Opening a project: the data file read into a scratch record, the derived
// blade data rebuilt from it, and the project replaced only when both went
// through. The read itself is the core's (RudderFileReader); the rebuild is
// the kernel's blade preparation, which core does not reach.
#pragma once

#include "TY_Rudder.h"

#include <QString>

#include <optional>

// Replaces the project by the file's content and rebuilds the derived blade
// data (a contour left open may bring the question whether to close it).
// Returns the data version read (above 0); 0 when the file is refused,
// with a message shown and the project untouched. The rule-set flags follow
// the rule set read (an unknown rule set leaves them as they were). Values
// outside the ranges of their forms are kept as read, and one warning names
// each with its line (BoundedValues.h).
// When the user let the open contour be closed, beforeRepair (if given)
// receives the project as the file holds it, for the undo step that makes
// the repair a change still to be saved; otherwise it is emptied.
Single OpenRudderFile(const QString& path, TY_Rudder& project, std::optional<TY_Rudder>* beforeRepair = nullptr);
