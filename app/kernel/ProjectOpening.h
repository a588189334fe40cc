// Opening a project: the data file read into a scratch record, the derived
// blade data rebuilt from it, and the project replaced only when both went
// through. The read itself is the core's (RudderFileReader); the rebuild is
// the kernel's blade preparation, which core does not reach.
#pragma once

#include "TY_Rudder.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the rebuild of the derived blade data changed in the project the
// file holds: a contour left open that the user let close, or plates stored
// in the file whose data fit none of the plates rebuilt from the blade.
struct OpeningRepair {
    // The project as the file holds it; its plates as the file stores them
    // (centroids and data, no outlines), to be matched again when rebuilt.
    TY_Rudder asStored;
    // How many stored plates lost their data.
    int platesLost = 0;
    // The linked values the file held out of date, each brought up to date
    // from its source, one line each (FollowLinkedValues).
    QStringList linkedValuesFollowed = {};
};

// The undo label of an opening repair that only brought linked values up to
// date.
inline constexpr const char* kLinkedValuesFollowedLabel = "Linked values brought up to date";

// Replaces the project by the file's content and rebuilds the derived blade
// data (a contour left open may bring the question whether to close it) and
// the section shapes (SectionShapes.h).
// Returns the data version read (above 0); 0 when the file is refused,
// with a message shown and the project untouched. The rule-set flags follow
// the rule set read (an unknown rule set leaves them as they were). Values
// outside the ranges of their forms are kept as read, and one warning names
// each with its line (BoundedValues.h).
// When the rebuild changed what the file holds, repair (if given) receives
// what it changed, for the undo step that makes it a change still to be
// saved (RecordOpeningRepair); otherwise it is emptied. The values linked
// to their sources follow them (SectionLinks.h) as a step of that repair.
Single OpenRudderFile(const QString& path, TY_Rudder& project, std::optional<OpeningRepair>* repair = nullptr);

// The plates a data file stores, as read (centroids and data, no outlines):
// those the program last read from the file or wrote into it
// (KeptFilePlates.h), else read from it. False, quietly, when the file
// cannot be read as a whole.
bool ReadStoredPlates(const QString& path, ZArray<TY_Plate>& plates);

// Records the repair of the project just opened as one undo step from the
// project as the file holds it: the project shows as modified, and Undo
// gives the file's content back. Plate data dropped are told in a warning
// box with their count and the way to keep them; linked values brought up
// to date, in a warning box that names each, also posted to the error list.
void RecordOpeningRepair(const OpeningRepair& repair);
