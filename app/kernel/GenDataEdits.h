// What an edit of the general-data form does to the project: the ship's
// identification, notations, main data and drawing extent, and the rudder's
// main data, validated and stored as the undo step "Main data changes".
// The rule set and the service notation have edits of their own
// (RuleSetSwitching.h); the material table too (MaterialEdits.h).
#pragma once

#include "TY_Rudder.h"

#include <QString>

// The values the form edits. Speeds are in knots, as stored.
struct GenDataValues {
    QString ShipName;
    QString Builder;
    QString JobDescription;
    Long Navigation = 0;
    Long INRange = 0;  // 0 "IN", 1 "IN(X)"
    Single INXRange = 0;
    Long IceClass = 0;
    Single Length = 0;
    Single Draught = 0;
    Single AhSpeed = 0;
    Single AsSpeed = 0;
    Single GrHeight = 0;
    Single GrBreadth = 0;
    Boolean MoreThan36Pax = 0;
    Boolean IsRudderData = 0;
    // The rudder's main data, stored for rudder data.
    Long eRudderType = 0;
    Long eCouplingType = 0;
    Long Propeller = 0;
    Long eBladType = 0;
    Long eProfilType = 0;
    Single R2Ahead = 0;
    Single R2Astern = 0;
    Single AreaHP = 0;
    // The steering nozzle's data, stored for nozzle data.
    TY_NozzleData Nozzle;
};

GenDataValues GenDataValuesOf(const TY_Rudder& project);

// Why the values cannot be stored over the project's, empty when they can: a
// text the data file cannot hold, or a number changed to one outside its
// range (ValueBounds.h), which includes one that is not a number. The
// message names the field and its range (in km/h for the speeds under the
// inland rules). A number the project already holds is not checked.
QString GenDataValuesProblem(const GenDataValues& values, const TY_Rudder& project);

// Stores the values as the undo step "Main data changes", then derives what
// follows: the pintle count and the blade's cut-out levels from a changed
// rudder type; the first material for the blade of a non-stiffened single
// plate rudder that has none; no material number beyond the table. Values
// with a problem are refused with a message, and the project stays as it
// was; the result is false then.
bool StoreGenDataValues(const GenDataValues& values);

// ---- Speeds: the inland rules give them in km/h, the project keeps knots.

// The speed as the form shows it.
Single ShownSpeed(Single knots, Long ruleSet);
// The knots of a shown speed. A speed shown as the stored one (to the
// box's two decimals) keeps the stored knots, so that an edit of another
// field does not change a speed through its rounding.
Single SpeedOfShown(Single shown, Single storedKnots, Long ruleSet);

// ---- The inland range "IN" or "IN(X)" with its X in metres.

// The X a range is given when it is chosen from the list.
Single InlandXOfRange(Long range);
// The range and X that a typed X gives: exactly 0.3 m is "IN"; below it,
// "IN" with 0.3 m; above 2 m, "IN(X)" with 1 m; otherwise "IN(X)" with the
// X. A replaced X is explained in a message.
void TakeInlandX(GenDataValues& values, Single typed);

// ---- What the form shows by the rule set.

// The passengers box belongs to charter yachts under the yacht rules.
bool ShowsPassengerBox(const TY_ShipData& ship);
// The r2 factors are typed for a user-defined profile; for the others they
// are the profile's coefficients (ahead 1, astern 2).
bool HasTypedR2(Long profileType);
Single ShownR2(const TY_RudderData& rudder, int condition);
