/*
 * Gives each global that Globals.h declares its single definition and start value, and turns a
 * rule set code into the three rule flags.
 */
#include "Globals.h"

#include "CodeTables.h"

TY_Rudder Project;
TY_Rudder UndoCopy;
TY_ResRudder Results;
QString UndoLabel;
bool UndoPromised = false;
TY_PathSettings PathSettings;
TY_TraceInfo TraceInfo;
TY_TraceInfo PrintTraceInfo;
Fixed<Integer, 1, 10> CalcFlags;
Boolean IsModified = kFalse;
Boolean IsInlandRules = kFalse;
Boolean IsCSRRules = kFalse;
Boolean IsYachtRules = kFalse;
Long MouseMode = kMouseNormal;
Long MouseState2 = 0;
Boolean IsFillingControls = kFalse;
Boolean DebugMode = kFalse;
QString TabSep = QStringLiteral("\t");

void SetRuleFlags(Long ruleSet)
{
    if (ruleSet < codes::kSteelShips || ruleSet > codes::kYachts)
        return;  // an unknown code leaves the flags as they were
    // Each flag is recomputed, so a change of rule set clears the old one; kSteelShips leaves all
    // three false.
    IsInlandRules = ToBoolean(ruleSet == codes::kInland);
    IsCSRRules = ToBoolean(ruleSet == codes::kCsrBulk);
    IsYachtRules = ToBoolean(ruleSet == codes::kYachts);
}
