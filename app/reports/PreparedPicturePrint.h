// The prepared pictures (graphics/pictures) on a report page, drawn as
// vectors so that they stay sharp on paper and in a PDF file.
#pragma once

#include "PrintTarget.h"

#include "graphics/pictures/PreparedPictures.h"

// Paints the picture fitted into the box of the page (cm, the target's
// coordinates: x from the left margin, y from the top of the printable
// area), keeping its proportions, centred. The print position stays; a
// picture the store does not hold draws nothing.
void PrintPreparedPicture(PrintTarget& target, pictures::PictureKind kind, int index, double x, double y,
                          double width, double height);
