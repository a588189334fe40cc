// The input form of each input object, made when the main window first
// needs it.
#pragma once

#include "RecordTypes.h"

class InputForm;
class QWidget;

// A new input form for the object (1 general data to 9 pintles), owned by
// parent; null for an object that has no form.
InputForm* CreateInputForm(Long object, QWidget* parent);
