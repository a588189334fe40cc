// The project's derived data, brought up to date in one place.
//
// Every value the program derives from what the user gave is one datum of
// the list in ProjectRecompute.cpp, which says what it reads: the contour's
// extents and cut-out levels, the stiffeners' cut lines with the plating
// zones and whether the plates fit the blade, the section shapes, the flags
// that follow the rudder's types, the span lengths of the beam model, what
// the sources of the model's values give and the values that follow them,
// the torsion levers of the horn sections, the pintle count, the key of a
// cone coupling and the form each bolt was not entered by. After any change
// (an edit of any kind, a correction, a rule-set switch, a rudder-type
// change, the opening, Undo) the recompute derives again each datum whose
// inputs differ from the project before the change, in the order of the
// list, so that a datum may read one before it. Callers hand the project
// before and after; they never choose what is derived. Nothing else derives
// them: a run computes on the project as the recompute left it.
//
// A datum a data file keeps (the linked values, the torsion levers, the
// pintle count, the cone's key, the bolts' other form) is the file's while
// it is the same value as its derivation to the digits a file keeps it
// with, and one an Undo gave back stays so until its own inputs change;
// what its derivation gives is kept beside it at full precision
// (TY_Rudder::LinkSources, TY_Rudder::KeptDerivations), and a run computes
// with that. A datum that cannot be derived now without a word to the user
// is left as it is; the project says so where it shows it (the plates'
// PlatesFitBlade, a linked value out of date) until its inputs change.
#pragma once

#include "TY_Rudder.h"
#include "kernel/LinkedValues.h"

// Plates held as a data file stores them (a centroid and data each, no
// outline), and that the blade as it stands would give other plates:
enum class WaitingPlates {
    Keep,     // they wait, so that the outline and stiffeners can be put back in several edits first
    Rebuild,  // they are rebuilt now, dropping the data that fit no zone (a run, a save, a print needs them)
};

// What a recompute did that its caller tells the user.
struct RecomputeReport {
    int platesLost = 0;  // plates whose data the rebuild dropped
};

// Brings the project's derived data up to date: every datum when before is
// null (a project read from a file), else each datum whose inputs differ
// from before; of the data a file keeps, each value only where its own
// inputs differ. Plates built from an outline always follow it, dropping
// the data of plates that lose their place; plates held as a file stores
// them are matched when none loses its data, else as `waiting` says.
RecomputeReport RecomputeDerived(TY_Rudder& project, const TY_Rudder* before,
                                 WaitingPlates waiting = WaitingPlates::Keep);

// The derived values that a data file keeps (the linked direct-calculation
// values, the torsion levers, the pintle count, the cone's key, the bolts'
// other form) taken from stored, the project as a file holds them: with its
// plates as the file stores them, waiting while they would lose data, what
// Undo of an opening repair gives back.
void TakeStoredDerivedData(TY_Rudder& project, const TY_Rudder& stored);

// Every derived value that a data file keeps set to what its derivation
// gave when the project was last brought up to date, as `form` says: as a
// run computes with it, or as a change that touched its inputs would keep
// it. Nothing is derived.
void TakeKeptDerivations(TY_Rudder& project, HeldValue form);

// Whether the plates were built from an outline, each holding its own. A
// file's plates held as it stores them (centroid and data alone) are not.
bool PlatesBuiltFromOutline(const ZArray<TY_Plate>& plates);
