// Small drawing helpers shared by the pictures of the windows and the
// printed pages. They draw with the painter's current pen and brush, in the
// painter's own coordinates.
#pragma once

class QPainter;

// The four sides of the rectangle with the corners (x1, y1) and (x2, y2), as
// four lines: from (x1, y1) to (x2, y1), (x2, y2), (x1, y2) and back.
void DrawRectangle(QPainter& painter, double x1, double y1, double x2, double y2);
