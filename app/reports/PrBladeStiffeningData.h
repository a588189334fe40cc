// The data page "BLADE STIFFENING & REINFORCEMENT": the blade's stiffeners
// with their notes, the plate fields with their main reinforcement, the
// plates that carry an additional reinforcement choice, and on a page of
// its own the drawing of the plate arrangement.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

// The whole item at the print position. The drawing is made from the
// options handed in (the screen's), which stay as they are.
void PrintBladeStiffeningData(PrintTarget& target, const TY_Rudder& project, const TY_TraceInfo& options);
