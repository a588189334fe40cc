// The two report drivers. Each sets up the target, prints the front page
// when chosen and then every chosen item in item order (PrintItems.h), with
// the page header, footers and a new page between items, and ends the
// document.
//
// A report page is a function of its own file (Pr<Page>.cpp) taking the
// target first; it prints at the print position, calls NewPageIfNeeded
// before each block and leaves the last line open. It reaches the report
// through one line on its item in PrintDataPage (DataReport.cpp) or
// PrintResultPage (ResultReport.cpp); an item without that line prints
// nothing yet.
#pragma once

#include "PrintTarget.h"

#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "ZArray.h"
#include "core/PrintSettings.h"
#include "core/results/TY_ResRudder.h"

// The chosen items are settings.PrintItems. A selection holds one flag per
// blade (horizontal horn) section, from 1; not dimensioned when none was
// chosen, and the section pages then print nothing. The pages change
// nothing in the project.
void PrintDataItems(PrintTarget& target, const TY_Rudder& project, TY_PrintSettings& settings,
                    const ZArray<Integer>& bladeSelection, const ZArray<Integer>& hornSelection);
void PrintResultItems(PrintTarget& target, const TY_Rudder& project, const TY_ResRudder& results,
                      TY_PrintSettings& settings, const ZArray<Integer>& bladeSelection,
                      const ZArray<Integer>& hornSelection);
