// The blade and coupling drawing window FM_Graph_Type1, beside the stock,
// blade-geometry, stiffening and coupling forms: the rudder blade drawn to
// scale with what the form edits, or the flange coupling seen from above.
// The pointer's coordinates (m) and the item under it show in the status
// panel; a click on an item makes it the form's current one. No zoom: the
// view always holds the whole blade or coupling.
#pragma once

#include "graphics/GraphWindow.h"

class PictureBox;

class FM_Graph_Type1 : public GraphWindow {
public:
    explicit FM_Graph_Type1(QWidget* parent = nullptr);

    // Draws the view of the current object again, once, when the window is
    // next painted.
    void RefreshGraphic() override;

    PictureBox* Picture() const { return picture_; }

private:
    Integer Page() const;
    void PointerMoved(QPointF point);
    void Pressed(QPointF point);

    PictureBox* picture_ = nullptr;
};
