// The data item "Couplings": the input data of the rudder stock coupling on
// the page of its coupling type.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

// "HORIZONTAL COUPLING FLANGE" or "CONE COUPLINGS" by the coupling type; a
// coupling without a data page prints nothing.
void PrintCouplingData(PrintTarget& target, const TY_Rudder& project, const TY_TraceInfo& options);

// "HORIZONTAL COUPLING FLANGE": the flange's material, locking key, welding
// and geometry (its diameter or its contour nodes), the bolts' material,
// diameter and places, and on a page of its own the drawing of the
// coupling, made from the options handed in, which stay as they are. A
// flange without contour nodes and without bolts has no drawing.
void PrintFlangeCouplingData(PrintTarget& target, const TY_Rudder& project, const TY_TraceInfo& options);

// "CONE COUPLINGS": the materials, the coupling type, the key material and
// the manufacturer's moments, then the picture of the cone beside its
// dimensions. The key material is printed by the lock key (a cone with
// hydraulic arrangements has no key), as the coupling form shows it,
// whatever key flag the record holds.
void PrintConeCouplingData(PrintTarget& target, const TY_Rudder& project);
