// The title block of a printed drawing: the texts of its cells, the page
// margin and the font. The program fills it; the rudder library draws it.
#pragma once

#include "RecordTypes.h"
#include "ZArray.h"

struct TitleBlock {
    Integer Margin = 0;  // mm (the print settings' foot margin x 10)
    // 1 top right corner, 2 under it in a smaller font; 3 and 4 the left
    // cell (text 3 absent or "NO": no title block), 5 and 6 the middle, 7 and
    // 8 the right cell; first and second row each.
    Fixed<ZText, 1, 8> Texts;
    ZText FontFace;
    Integer FontHeight = 0;  // tenths of a mm (the font size x 5)
    bool operator==(const TitleBlock&) const = default;
};
