// The whole results record as text: one line per stored number, its field
// path, a blank and its value ("NormalForces.CR(1) 1234567"). The golden
// files of the computation tests hold this text.
#pragma once

#include "core/results/TY_ResRudder.h"

#include <QString>
#include <QStringList>

#include <map>

// Every field of the record, in record order, numbers in their shortest
// exact form.
QStringList DumpResults(const TY_ResRudder& results);

// The field path and value of each line of such a text; comment lines
// (starting with "#") and empty lines are skipped. Lines that are not a path
// and a number are returned in `bad`.
std::map<QString, double> ParseDump(const QStringList& lines, QStringList* bad = nullptr);
