// The data page "HORIZONTAL HORN SECTIONS DATA": the horn's bearing levels
// and lever data, then for every horizontal horn section chosen its
// material, level and reference origin, its nodes, the plate thickness of
// each segment, its webs, and on a page of its own the drawing of the
// section. Vertical horn sections and solepiece sections have no data page.
#pragma once

#include "PrintTarget.h"

#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "TY_TraceInfo.h"
#include "ZArray.h"

// The selection holds one flag per horizontal horn section, from 1
// (PrintDrivers.h); not dimensioned, the page prints nothing. Each chosen
// section after the first starts a page. The drawings are made from the
// options handed in (the screen's), which stay as they are.
void PrintHornSectionsData(PrintTarget& target, const TY_Rudder& project, const ZArray<Integer>& selection,
                           const TY_TraceInfo& options);
