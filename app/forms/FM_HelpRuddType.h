// The rudder-type chooser: the eleven rudder types as pictures in two rows,
// in a scroll area. It frames the type of the general-data form's list, the
// user frames another with a click, and OK chooses the framed one.
#pragma once

#include "PictureChooser.h"

class QComboBox;

class FM_HelpRuddType : public PictureChooser {
public:
    // listIndex: the item of the general-data form's rudder-type list, -1
    // for none (then no picture is framed, and OK chooses the first).
    explicit FM_HelpRuddType(int listIndex, QWidget* parent = nullptr);

    // The rudder-type list index the framed picture stands for.
    int ChosenListIndex() const;
};

// Shows the chooser for the list's item. OK selects the item of the chosen
// picture in the list, without raising the list's own edit, and answers
// true (the caller then stores the form); Cancel leaves the list as it was.
bool ChooseRudderTypeByPicture(QComboBox* list, QWidget* parent);
