// The signs of an edited project kept in step with the project record: the
// modified flag, the one-level undo slot with its label, and the texts of the
// main window's caption and undo item. The window itself is reached through
// the user-interface services.
#pragma once

#include "RecordTypes.h"
#include "TY_Rudder.h"

#include <QString>

// Records an undo step before a change to the project: the project is marked
// modified, the label names the step, the undo slot takes a copy of the
// project as it is now, the result commands are switched off (the results no
// longer match the data), and the caption and the undo item are refreshed.
void DataChanged(const QString& label);
// The same for a change the project already holds (a repair made while the
// project was read): before, the project as it was, goes into the undo slot.
// Both are the user's own changes: they end a promise (PromiseUndo).
void DataChangedFrom(const TY_Rudder& before, const QString& label);

// A step the program takes on its own (a run's updates, a rebuild of the
// plates, a repair), the project before it being before. While the step in
// the slot holds a promise, the new step joins it: the slot keeps the
// project as it was before the promised step, the label names both, and one
// Undo takes the whole back. Otherwise it is recorded as DataChangedFrom
// records a change.
void ProgramChangedFrom(const TY_Rudder& before, const QString& label);

// The message just shown told the user that Undo brings back the step in
// the slot: the program's own steps join it until the user's next change.
void PromiseUndo();

// Puts the undo slot back into the project and empties the label, sets the
// rule-set flags from the rule set put back, then refreshes the caption and
// the undo item. The modified flag and the result commands stay as they are;
// the slot keeps its content, but with the empty label there is nothing more
// to undo, and no promise is left.
void UndoDataChange();

// The caption of the undo item: "Undo " followed by the label.
QString UndoMenuCaption();

// The main window's caption: "Zodoze - ", the current file's name, " - " and
// the ship name when there is one, " *" when modified, 30 blanks and the
// rule-set label.
QString MainCaption();

// The label of a rule set 0 to 3. Mode 0, the caption form: the name in
// upper case and " SELECTED" (" SELECTED" alone for another code). Any other
// mode: the name, a carriage return and its edition (empty for another code).
QString RuleSetLabel(Long ruleSet, Integer mode);

// The height the drawings take for the drawing extent: the stored height,
// at least a twentieth of the ship's length and at least 2 m, so that a
// project without an extent has room to draw. The project keeps the height
// it holds.
Single DrawingHeight(const TY_ShipData& ship);
