// The parts a computation run computes without a material of their own.
//
// A part whose material number is 0, or names no material of the table, is
// computed with the rules' reference factor k = 1, as the rules give it.
// That must not pass unnoticed: the run notes each such part and names them
// all in one warning line.
#pragma once

#include "Materials.h"

#include <QString>
#include <QStringList>

// True when the number names a material of the table.
bool NamesMaterial(const MaterialsRef& materials, Long index);

class PartsWithoutMaterial {
public:
    // Notes the part when its material number names no material; a part
    // noted twice is named once.
    void Check(const MaterialsRef& materials, Long index, const QString& part);
    // The warning naming the parts noted, in the order noted; empty when
    // every part had its material.
    QString WarningText() const;

private:
    QStringList parts_;
};
