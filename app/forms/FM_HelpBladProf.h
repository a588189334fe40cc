// The blade-profile chooser: the eight profiles as pictures in three rows,
// seven under the inland rules (no mixed profiles). It frames the profile of
// the general-data form's list, the user frames another with a click, and
// OK chooses the framed one.
#pragma once

#include "RecordTypes.h"

#include "PictureChooser.h"

class QComboBox;

class FM_HelpBladProf : public PictureChooser {
public:
    // profile: the code of the general-data form's profile item, 0 for none
    // (then no picture is framed, and OK chooses the first).
    FM_HelpBladProf(Long profile, bool inlandRules, QWidget* parent = nullptr);

    // The profile code the framed picture stands for.
    Long ChosenProfile() const;
};

// Shows the chooser for the list's item under the current rule set. OK
// selects the item of the chosen profile (no item when the list has none),
// without raising the list's own edit, and answers true (the caller then
// stores the form); Cancel leaves the list as it was.
bool ChooseProfileByPicture(QComboBox* list, QWidget* parent);
