// The program-wide state of the project core: the open project, its undo
// snapshot, the drawing options and the flags every module reads. One
// instance each for the whole run, on the user-interface thread.
#pragma once

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"
#include "core/results/TY_ResRudder.h"

#include <QString>

struct TY_PathSettings {
    QString RudderPath;  // folders end with one separator
    QString WorkPath;
    QString DosDBPath;
    QString CurrentDB;   // the open data file, empty for none
    Integer BAKFile = 0; // non-zero keeps a ".bak" copy on save
};

// Mouse modes of the drawing windows; 3 and 4 while Print Data or Print
// Result runs.
enum MouseModeCode : Long { kMouseNormal = 1, kMouseZoom = 2, kMousePrintData = 3, kMousePrintResult = 4 };

extern TY_Rudder Project;
extern TY_Rudder UndoCopy;
extern TY_ResRudder Results;  // the last computation run
extern QString UndoLabel;
// Whether a message told the user that Undo brings back the step in the
// slot: the steps the program then takes on its own join that step
// (ProgramChangedFrom) until the user's next change or Undo.
extern bool UndoPromised;
extern TY_PathSettings PathSettings;
extern TY_TraceInfo TraceInfo;
extern TY_TraceInfo PrintTraceInfo;
extern Fixed<Integer, 1, 10> CalcFlags;  // element 6: blade geometry prepared
extern Boolean IsModified;
extern Boolean IsInlandRules;
extern Boolean IsCSRRules;
extern Boolean IsYachtRules;
extern Long MouseMode;
extern Long MouseState2;  // the drawing windows' second mouse-state value
extern Boolean IsFillingControls;
extern Boolean DebugMode;
extern QString TabSep;  // the data file's field separator

// Sets IsInlandRules, IsCSRRules and IsYachtRules from a rule set code 0-3;
// any other code leaves them as they were.
void SetRuleFlags(Long ruleSet);
