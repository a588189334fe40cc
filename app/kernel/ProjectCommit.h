// How a change the user made becomes the project's.
//
// Every edit core changes a copy of the project and hands it here: the
// derived data follow the change (ProjectRecompute.h), the undo step is
// recorded with the project as it was, the project takes the copy, and what
// the derived data changed that the user must know is told: each linked
// value brought up to date in the error list, plate data dropped in a
// warning that promises their way back by Undo.
#pragma once

#include "TY_Rudder.h"

#include <QString>

// Commits the changed copy of the project as the one undo step `label`.
void CommitProjectChange(TY_Rudder changed, const QString& label);

// The same for a change of the rudder data alone.
void CommitRudderChange(TY_RudderData changed, const QString& label);

// Edit, Undo: the project in the undo slot comes back (UndoDataChange) as
// it was before the step, every value the step changed included. Its
// derived data come back with it: they were brought up to date with it, and
// a value a file keeps that the step brought up to date is the file's again.
void UndoProjectChange();

// The first sentence of every warning about dropped plate data.
QString PlatesLostMessage(int lost);
