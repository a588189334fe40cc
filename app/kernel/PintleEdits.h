// What an edit of the pintle form does to the project: a pintle's material,
// bearing and cone coupling, validated and stored as one undo step; and the
// frames the form shows for the rudder type.
#pragma once

#include "TY_Rudder.h"

#include <QString>
#include <QStringList>

// The values of one pintle that the pintle form shows and edits. Sizes in
// mm; material numbers from 1 into the materials, bearing materials 1 to 4;
// 0 none.
struct PintleValues {
    Long PintleMat = 0;
    Single dU = 0;
    Single tS = 0;
    Single d0 = 0;
    Single dG = 0;
    Single dOuter = 0;
    Long PintleBearMat = 0;
    Single hm = 0;
    Long GudgeonMat = 0;
    Single ti = 0;
    Single lc = 0;
    bool operator==(const PintleValues&) const = default;
};

PintleValues PintleValuesOf(const TY_Pintle& pintle);

// Why the values cannot be stored, empty when they can: a size that is not
// a number, negative or beyond any rudder, a material or bearing material
// that does not exist.
QString PintleValuesProblem(const PintleValues& values, Long materialCount);

// Stores the values into pintle 1 to 3 as the undo step "Pintle data
// changes"; a changed dU is also the pintle's contact diameter, which the
// pintle and bearing rules use. Values the pintle already has store
// nothing. Values with a problem are refused with a message, and the
// project stays as it was (no undo step); the result is false then. Only a
// material or bearing material being changed is checked: one the pintle
// already holds stays as it is.
bool StorePintleValues(int pintle, const PintleValues& values);

// The titles of the pintle frames of the rudder type, one per pintle it
// has, from the top: "Upper Pintle", "Middle Pintle", "Lower Pintle"; a
// single pintle's frame has no title. None for a type without pintles.
QStringList PintleFrameTitles(Long rudderType);
