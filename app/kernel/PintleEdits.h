// What an edit of the pintle form does to the project: one number or one
// material of a pintle's cone coupling or bearing, each stored on its own,
// the others untouched, as the undo step "Pintle data changes" recorded
// before the change; and the frames the form shows for the rudder type.
#pragma once

#include "TY_Rudder.h"
#include "core/PintleFields.h"

#include <QString>
#include <QStringList>

// The sizes of a pintle that the form edits, all in mm: the cone's dU, tS,
// d0, dG, ti, lc and the external diameter of its massive part, and the
// bearing length hm.
enum class PintleNumber { dU, tS, d0, dG, dOuter, hm, ti, lc };

// Its materials: the pintle's and the gudgeon's (1-based into the
// materials) and the bearing material (1 to 4); 0 none.
enum class PintleMaterial { Pintle, Bearing, Gudgeon };

Single PintleNumberOf(const TY_Pintle& pintle, PintleNumber number);
Long PintleMaterialOf(const TY_Pintle& pintle, PintleMaterial material);

// The description of the number or material of pintle 1 to 3 (PintleFields.h).
const ValueField& PintleNumberField(int pintle, PintleNumber number);
const ValueField& PintleMaterialField(int pintle, PintleMaterial which);

// Why the value cannot be stored as the number of pintle 1 to 3, empty when
// it can: a size that is not a number, negative or beyond any rudder. The
// message names the field and its range.
QString PintleNumberProblem(int pintle, PintleNumber number, Single value);
// Why the material cannot be chosen, empty when it can: one that does not
// exist.
QString PintleMaterialProblem(int pintle, PintleMaterial which, Long material);

// Stores the value into pintle 1 to 3; dU is also the pintle's contact
// diameter, which the pintle and bearing rules use: typing dU's value again
// gives a contact diameter that differs from it (a file may hold one) dU's.
// The pintle count follows the rudder type in the same step, so that a
// pintle the form shows is saved even when the file it came from held
// fewer. The value the pintle already holds stores nothing. A value with a problem is refused
// with a message, and the project stays as it was (no undo step). The
// result is true when the value was stored. A material the pintle holds is
// never checked: a project file may name one the table lacks, and that
// does not block the pintle's other edits.
bool StorePintleNumber(int pintle, PintleNumber number, Single value);
bool StorePintleMaterial(int pintle, PintleMaterial which, Long material);

// The titles of the pintle frames of the rudder type, one per pintle it
// has, from the top: "Upper Pintle", "Middle Pintle", "Lower Pintle"; a
// single pintle's frame has no title. None for a type without pintles.
QStringList PintleFrameTitles(Long rudderType);
