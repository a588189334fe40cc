// How a drawing window's view is drawn into its picture: one drawing at a
// time, and a drawing that fails never ends the program.
#pragma once

#include "RecordTypes.h"

#include <QString>

#include <functional>

class ViewPicture;

// Draws into the picture: returns at once, the picture untouched, while
// IsFillingControls is set; otherwise starts a drawing and runs draw, which
// returns an empty text when it drew (or chose to leave the picture blank)
// and else what failed. A failure, or an exception thrown by draw, leaves the
// picture blank and puts one line in the error list.
void PaintView(ViewPicture& picture, const std::function<QString()>& draw);

// What a drawing call of the rudder library reports: an empty text when it
// drew (a result other than 0), else "<call> drew nothing".
QString Traced(Long result, const char* call);
