// The lines that name a value the program brought up to date on its own:
// "This edit updated J10 from 42000 cm4 to 168668.9 cm4.", each value
// written as a save writes it.
#pragma once

#include "TY_Rudder.h"

#include <QString>
#include <QStringList>

// Whether a save writes the two values differently.
bool WrittenDifferently(Single before, Single after);

// The value as the file writes it (a zero before a leading point) and its
// unit: "0.5276935 m".
QString WrittenWithUnit(Single value, const QString& unit);

// "`doer` updated `what` from `before` to `after`."
QString UpdatedLine(const QString& doer, const QString& what, const QString& before, const QString& after);

// One line for each value of the rudder type's beam model (named as its
// form names it, with its diameter and link) that a save writes
// differently in the two records, each telling what `doer` ("The
// computation", "This edit") changed.
QStringList DCValueUpdates(const TY_DCData& before, const TY_DCData& after, Long rudderType, const QString& doer);

// One line for each derived value a data file keeps that a save writes
// differently in the two records: the pintle count, the values of the beam
// model (DCValueUpdates), the torsion levers of the horn sections, the key
// of a cone coupling and the bolts' places in either form.
QStringList KeptValueUpdates(const TY_RudderData& before, const TY_RudderData& after, const QString& doer);

// The same lines for a run that computed with what the derivations give
// where the project keeps another value: "The computation used J10 =
// 2833468 cm4, not 2833000 cm4 as the project keeps it."
QStringList KeptValuesComputedOtherwise(const TY_RudderData& kept, const TY_RudderData& derived);
