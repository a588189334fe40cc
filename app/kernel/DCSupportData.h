// The lengths and second moments of area of the direct-calculation beams.
//
// The lengths are derived from the blade, stock and horn levels for each
// rudder type; an inertia, a horn spring constant or a horn factor may be
// linked to a blade section, a horn section or a diameter and is then
// recomputed from it. Lengths in m, diameters in m, inertias in cm⁴.
#pragma once

#include "TY_Rudder.h"
#include "kernel/DCModelRows.h"

// π d⁴ / 64 with π in single precision; d in the caller's unit.
Single CircleInertia(Single d);

// The value that a link of the given kind delivers: from blade section or
// horizontal horn section number `section`, or from a diameter (the stock
// diameter DSto when useStockDiameter is set, else `value`). diameter
// receives the diameter used for kinds 3, 4 and 7. Kinds outside 0 to 10
// leave both outputs untouched. A section is read with its shape as the
// project keeps it derived; computing a horn section may ask the user for the
// horn's d.
void LinkedInertia(const TY_RudderData& rudder, Long kind, Boolean useStockDiameter, Single value, Long section,
                   Single& diameter, Single& result);

// Refreshes the inertia of BBlad(kind + 1) from its linked blade section.
void UpdateDCSectionBeam(TY_RudderData& rudder, Long kind, Single& inertia);

// Refreshes BStock(1) (kind 3), BStock(2) (kind 4) or SoleBeamPintle (kind 7)
// from its diameter when its inertia comes from one.
void UpdateDCLinkedBeam(Long kind, TY_RudderData& rudder);

// Refreshes J1h, J2h and Jth from their linked horn sections.
void UpdateDCHornData(TY_RudderData& rudder);

// Refreshes the one value of the kind from its link: a section value from
// its section (a link naming no section dropped), a stock-type inertia from
// its diameter; as UpdateDCBeams does for each row of the rudder type's
// model.
void UpdateDCLinkedValue(TY_RudderData& rudder, DCLinkKind kind);

// Derives the beam lengths of the rudder type from the blade, stock and horn
// levels and refreshes every linked value of its model's rows. Shows the messages of the
// stock-axis crossing check.
void UpdateDCBeams(TY_RudderData& rudder);

// The direct-calculation data as the form and the data report show them:
// the values the project holds, which a save writes, with the beam lengths
// the levels give now (the file keeps no derived length). Showing them
// leaves the project as it is; a linked value follows its source whenever
// that changes (LinkedValues.h), and one its source cannot give is shown
// as out of date.
TY_DCData ShownDCData(const TY_RudderData& rudder);

// True when every beam of the rudder type's model has a positive length. A
// beam that has not gets an error line naming it: its levels are out of
// order and the model cannot be solved.
Boolean CheckDCBeamLengths(const TY_RudderData& rudder);
