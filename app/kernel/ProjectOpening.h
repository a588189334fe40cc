// Opening a project: the data file read into a scratch record, the derived
// blade data rebuilt from it, and the project replaced only when both went
// through. The read itself is the core's (RudderFileReader); the rebuild is
// the kernel's blade preparation, which core does not reach.
#pragma once

#include "TY_Rudder.h"

#include <QString>
#include <QStringList>

#include <optional>

// What bringing the derived data up to date changed in the project the
// file holds: a contour left open that the user let close, plates stored in
// the file whose data fit none of the plates rebuilt from the blade, derived
// values the file keeps (the linked direct-calculation values, the pintle
// count, the cone's key) that no longer follow what they are derived from.
struct OpeningRepair {
    // The project as the file holds it, its derived data that the file does
    // not keep derived; its plates as the file stores them (centroids and
    // data, no outlines), to be matched again when rebuilt.
    TY_Rudder asStored;
    // How many stored plates lost their data.
    int platesLost = 0;
    // The derived values the file held out of date, each brought up to
    // date, one line each.
    QStringList valuesUpdated = {};
};

// The undo label of an opening repair that only brought derived values up
// to date.
inline constexpr const char* kValuesUpdatedLabel = "Values brought up to date";

// Replaces the project by the file's content and brings its derived data
// up to date (ProjectRecompute.h); a contour left open may bring the
// question whether to close it. A derived value the file keeps is the
// file's while it is the same value as its derivation (core/SameValue.h).
// Returns the data version read (above 0); 0 when the file is refused,
// with a message shown and the project untouched. The rule-set flags follow
// the rule set read (an unknown rule set leaves them as they were). Values
// outside the ranges of their forms are kept as read, and one warning names
// each with its line (BoundedValues.h), a derived value with its source.
// When bringing the derived data up to date changed what the file holds,
// repair (if given) receives what it changed, for the undo step that makes
// it a change still to be saved (RecordOpeningRepair); otherwise it is
// emptied.
Single OpenRudderFile(const QString& path, TY_Rudder& project, std::optional<OpeningRepair>* repair = nullptr);

// A new project: the defaults (NewRudderDefaults) with their derived data
// as the recompute gives them (ProjectRecompute.h).
void NewProject(TY_Rudder& project);

// A project read otherwise than from a data file (a DOS-era import) made
// ready as an opening makes one: an open outline offered to be closed, the
// derived data brought up to date (plates without outlines rebuilt), an
// incoherent blade told in the error list.
void PrepareReadProject(TY_Rudder& project);

// Records the repair of the project just opened as one undo step from the
// project as the file holds it: the project shows as modified, and Undo
// gives the file's content back. Plate data dropped are told in a warning
// box with their count and the way to keep them; derived values brought up
// to date, in a warning box that names each, also posted to the error list.
// Both warnings promise Undo (PromiseUndo).
void RecordOpeningRepair(const OpeningRepair& repair);
