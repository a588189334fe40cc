// The result page "BLADE PLATING": the blade material the plating rules
// used, the geometry of every plate field, and for each reinforcement choice
// the actual against the rule thicknesses and the web spacings against
// their rule spacings, a value beyond its rule marked " *".
#pragma once

#include "PrintTarget.h"

#include "RecordTypes.h"
#include "TY_Rudder.h"
#include "core/results/PlatingResult.h"

#include <QString>

// The whole page, for the plate fields that both the blade and the results
// hold; without plating results only the title and a line saying so.
void PrintBladePlating(PrintTarget& target, const TY_Rudder& project, const PlatingResult& plating);

// The reinforcement type's name shortened for a table cell ("Under solid
// part /no openings").
QString ShortPlateTypeName(Long reinforcementType);
