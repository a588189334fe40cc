// What an edit of the general-data form does to the project: the ship's
// identification, notations, main data and drawing extent, and the rudder's
// main data, each field validated and stored on its own as the undo step
// "Main data changes".
// The rule set and the service notation have edits of their own
// (RuleSetSwitching.h); the material table too (MaterialEdits.h).
#pragma once

#include "TY_Rudder.h"
#include "core/GeneralDataFields.h"

#include <QString>

// ---- The ship's identification, held in Windows-1252 by the data file.

enum class GenDataText { ShipName, Builder, JobDescription };

QString GenDataTextOf(const TY_ShipData& ship, GenDataText text);
// Why the text cannot be stored, empty when it can: characters the data
// file cannot hold.
QString GenDataTextProblem(GenDataText text, const QString& value);
// Stores the text as the data file reads it back: without the blanks around
// it (TypedTexts.h).
bool StoreGenDataText(GenDataText text, const QString& value);

// ---- The numbers of the form. Speeds are in knots, as stored.

enum class GenDataNumber { Length, Draught, AhSpeed, AsSpeed, GrHeight, GrBreadth, R2Ahead, R2Astern, AreaHP };

Single GenDataNumberOf(const TY_Rudder& project, GenDataNumber number);
// The number's description (GeneralDataFields.h): its range in knots for
// the speeds.
const ValueField& GenDataNumberField(GenDataNumber number);
// Why the value cannot be stored as the number, empty when it can: one
// outside its range, which includes one that is not a number. The message
// names the field and its range (in km/h for the speeds under the inland
// rules).
QString GenDataNumberProblem(GenDataNumber number, Single value, Long ruleSet);
// Stores the value as the number. The value the project holds stores
// nothing, so that a new project's length of 0, not given yet, never
// blocks an edit; a value typed must lie within the range.
bool StoreGenDataNumber(GenDataNumber number, Single value);

// ---- The choices of the lists and check boxes: the navigation notation's
// position, the ice class code, the passengers check, rudder or nozzle data,
// and the rudder's type, coupling, propeller position, blade type and
// profile codes.

enum class GenDataChoice {
    Navigation,
    IceClass,
    MoreThan36Pax,
    IsRudderData,
    RudderType,
    CouplingType,
    Propeller,
    BladeType,
    ProfileType,
};

Long GenDataChoiceOf(const TY_Rudder& project, GenDataChoice choice);
// The choice's description (GeneralDataFields.h); null for the check boxes.
const ValueField* GenDataChoiceField(GenDataChoice choice);
// A code its list does not offer is refused with a message. A new rudder
// type gives the pintle count and the blade's cut-out levels;
// a new profile takes the r2 factors it showed (its coefficients, unless
// they were typed), which a user-defined profile starts from. A code the
// opening names out of its list is corrected: the code alone changes, a
// profile keeping the r2 factors the file gave.
bool StoreGenDataChoice(GenDataChoice choice, Long value);

// ---- The steering nozzle's data (for nozzle data only): its numbers gd(k),
// p(k) and s(k), and its materials NMat, PMat, BMat, CFMat, BoMat, SMat by
// position 0 to 5.

enum class NozzleNumber { gd, p, s };

Integer NozzleMaterialOf(const TY_NozzleData& nozzle, int k);
QString NozzleNumberProblem(Single value);
bool StoreNozzleNumber(NozzleNumber number, int k, Single value);
bool StoreNozzleMaterial(int k, Integer material);

// Each store above makes one undo step "Main data changes" of the one field
// the user changed, recorded before the change, and derives what follows;
// a material number beyond the table is left as it is. A value with a
// problem is refused with a message, and the project stays as it was; the
// rudder's fields store nothing for nozzle data, the nozzle's nothing for
// rudder data, and a value the project holds stores nothing. The result is
// true when the value was stored.

// ---- Speeds: the inland rules give them in km/h, the project keeps knots
// (ShownSpeed, GeneralDataFields.h).

// The knots of a shown speed. A speed shown as the stored one (to the
// box's two decimals) keeps the stored knots, so that an edit of another
// field does not change a speed through its rounding.
Single SpeedOfShown(Single shown, Single storedKnots, Long ruleSet);

// ---- The inland range "IN" or "IN(X)" with its X in metres.

// The X a range is given when it is chosen from the list: IN is 0.3 m;
// IN(X) keeps an X of its own the project holds, else takes 0.31 m.
Single InlandXOfRange(Long range, Single heldX);
struct InlandRange {
    Long range = 0;  // 0 "IN", 1 "IN(X)"
    Single x = 0;
};

// The range and X that a typed X gives: exactly 0.3 m is "IN"; below it,
// "IN" with 0.3 m; above 2 m, "IN(X)" with 1 m; otherwise "IN(X)" with the
// X. A replaced X is explained in a message.
InlandRange InlandRangeOfX(Single typed);
// Stores the range with its X as one edit; a new X outside its range is
// refused with a message (the X the project holds is not checked).
bool StoreInlandRange(const InlandRange& inland);
// The range chosen from the list, with the X InlandXOfRange gives it; a
// range code the opening names out of its list is corrected, keeping the
// X the project holds.
bool ChooseInlandRange(Long range);
// A typed X, with the range InlandRangeOfX gives it; an X the opening names
// out of its range is corrected, keeping the range: one outside its range
// is refused with a message.
bool StoreInlandX(Single typed);

// ---- What the form shows by the rule set.

// The passengers box belongs to charter yachts under the yacht rules.
bool ShowsPassengerBox(const TY_ShipData& ship);
// The r2 factors as the form shows them (ahead 1, astern 2): the profile's
// coefficients, else the ones the project holds (typed for a user-defined
// profile, HasTypedR2, or kept with a code out of the profiles' list).
Single ShownR2(const TY_RudderData& rudder, int condition);
