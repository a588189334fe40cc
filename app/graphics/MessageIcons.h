// The icons of the program's messages and notes: information, warning,
// error and question, drawn by the program like its prepared pictures, so
// that they are sharp at every size and a form or message box shows them
// without searching the desktop's icon theme (that search was a third of
// the work of the coupling form's first show).
#pragma once

#include "core/UiServices.h"

#include <QIcon>
#include <QRectF>

class QPainter;

// Draws the icon of the kind filling the square centred in the rectangle;
// nothing for MsgIcon::None.
void PaintMessageIcon(QPainter& painter, const QRectF& bounds, MsgIcon kind);

// The icon of the kind, drawn at a size when that size is asked for; a null
// icon for MsgIcon::None.
QIcon MessageIcon(MsgIcon kind);
