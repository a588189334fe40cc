// The program's logo, a resource drawn for Zodoze: printed on the front page
// of the reports, shown in the About box and used as the window icon.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>

class QPainter;

// Width over height of the logo.
double LogoAspectRatio();
// Draws the logo filling the rectangle (as vectors on a printer or PDF).
void DrawLogo(QPainter& painter, const QRectF& bounds);
// The logo as a picture of the given height.
QPixmap LogoPixmap(int height);
// The logo as an icon, drawn at a size only when that size is asked for.
QIcon ProgramIcon();
