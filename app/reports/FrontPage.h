// The front page of the data and the result report: the logo, the program
// name, " - DATA -" or " - RESULTS -", the ship name, and at the foot the
// user, login, organisation and project file. No header, no footer.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"
#include "core/PrintSettings.h"

void PrintFrontPage(PrintTarget& target, const TY_Rudder& project, const TY_PrintSettings& settings, bool data);
