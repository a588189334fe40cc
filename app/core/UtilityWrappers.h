// The program's side of a few services of the utility library Tamsil: the
// login name, the distance from a point to a line, the regional-settings
// check, the file dialog and recolouring a picture. They hold the decisions
// the library leaves to its caller; library errors reach the caller.
#pragma once

#include "RecordTypes.h"

#include <QString>

class QPaintDevice;

// Replaces every pixel of the old colour by the new one in a picture's image
// (a QImage or QPixmap) of the given size in pixels. On displays of 256
// colours or fewer a new colour equal to the button-face colour becomes light
// grey; otherwise a new colour equal to the window colour becomes white.
void ReplacePictureColor(QPaintDevice* picture, Long width, Long height, Long oldColour, Long newColour);

// The user's login name.
QString GetLoginName();

// The distance from (px, py) to the infinite line through (x1, y1) and (x2, y2).
Single PointLineDistance(Single px, Single py, Single x1, Single y1, Single x2, Single y2);

// True when the user's number format suits the program; otherwise asks
// whether to adjust it, and false on refusal or a failed adjustment.
bool CheckRegionalSettings();

// The open (save false) or save (save true) dialog. The filter is pairs of a
// description and a pattern, each followed by "|". Returns the chosen path,
// or the empty text when cancelled or when the file chosen to save into is
// read-only (a read-only file opens like any other).
QString AskFileName(const QString& defaultExtension, const QString& initialName, const QString& title,
                    const QString& filter, bool save);
