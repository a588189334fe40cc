// Inputs that a computation run cannot compute with. Each check returns the
// error line that names the input at fault, or an empty text when the input
// can be used. Without these checks the rule formulas would give zeros that
// read as allowable; a result that is not a finite number is named with the
// inputs it came from, never by the results record's names, which the user
// does not know.
#pragma once

#include "TY_Rudder.h"
#include "core/results/TY_ResRudder.h"
#include "kernel/BoundedValues.h"

#include <QString>
#include <QStringList>

// The rudder force of the normal force set just computed: it must be a
// positive number in both conditions, or no load of the run is known.
QString ForceInputFault(const TY_ShipData& ship, const TY_RudderData& rudder, const ForceSet& forces);

// Blade sections, horn sections, coupling and pintles take their loads from
// the stock step: they cannot be chosen without it.
QString AssessmentsWithoutLoadsFault(const TY_ResRudder& results);

// The blade material of the section and plating rules: none (index 0) or one
// of the four material types those rules know.
QString BladeMaterialFault(const TY_ShipData& ship, const TY_RudderData& rudder);

// The draught enters the plating pressure under a square root.
QString DraughtFault(const TY_ShipData& ship);

// The values outside the ranges their forms take (a data file brought them,
// BoundedValues.h; the beam model read as `model` says), and the linked
// values that do not follow what their sources give (LinkedValues.h): one
// error line each, naming the value and its range; a long list names the
// first ones and counts the rest. A run does not start while one remains.
QStringList OutOfRangeFaults(const TY_Rudder& project, BeamModel model = BeamModel::IfGiven);

// The parts of the rudder whose results are not finite numbers (a value
// within its range, near an end of it, may take a formula beyond what a
// number holds): one error line each, naming the part as the user knows it
// ("horizontal horn section S 1", "upper pintle") and the values it was
// computed from that lie nearest an end of their ranges
// (ResultSourceValuesNearAnEnd, BoundedValues.h); a long list names the
// first parts and counts the rest.
QStringList ResultsNotFiniteFaults(const TY_Rudder& project, const TY_ResRudder& results);
