// The data page "BLADE SECTIONS DATA": for every blade section chosen its
// location and level, the blade material, its nodes, the plate thickness
// and symmetry of each segment, its webs, and on a page of its own the
// drawing of the section.
#pragma once

#include "PrintTarget.h"

#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "TY_TraceInfo.h"
#include "ZArray.h"

// The selection holds one flag per blade section, from 1 (PrintDrivers.h);
// not dimensioned, the page prints nothing. Each chosen section after the
// first starts a page. The drawings are made from the options handed in
// (the screen's), which stay as they are.
void PrintBladeSectionsData(PrintTarget& target, const TY_Rudder& project, const ZArray<Integer>& selection,
                            const TY_TraceInfo& options);
