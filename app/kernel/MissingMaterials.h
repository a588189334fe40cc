// The parts a computation run computes without a material of their own.
//
// A part whose material number is 0, or names no material of the table, is
// computed with the rules' reference factor k = 1, as the rules give it, and
// so is a part whose material's yield stress is near 0 (a factor taken from
// it would have no bound); a
// bearing without one of the bearing materials has no allowable pressure,
// so its pressure check cannot pass. Neither must pass unnoticed: the run
// notes each such part and names them all in one warning line.
#pragma once

#include "Materials.h"

#include <QString>
#include <QStringList>

// True when the number names a material of the table.
bool NamesMaterial(const MaterialsRef& materials, Long index);

// What a part without a material is computed with where a formula needs more
// than its factor (the beam model's Young's modulus): steel of the rules'
// reference strength, whose factor k is 1.
CMat ReferenceMaterial();

class PartsWithoutMaterial {
public:
    // Notes the part when its material number names no material, or one
    // whose yield stress is near 0; a part noted twice is named once.
    void Check(const MaterialsRef& materials, Long index, const QString& part);
    // Notes the bearing when its code names none of the bearing materials.
    void CheckBearing(Long bearingMaterial, const QString& bearing);
    // The warning naming the parts noted, in the order noted; empty when
    // every part had its material.
    QString WarningText() const;

private:
    QStringList parts_;
    QStringList bearings_;
};
