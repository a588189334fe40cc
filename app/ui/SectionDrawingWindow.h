// The section drawing window FM_Graph_Type2, beside the blade-section and
// horn-section forms: above, the current section enlarged with its nodes
// and webs (PIC_Rudd_Maxi); below, a small view of the whole rudder with
// the section levels, or the horn's dimension sketch with the levels of the
// horizontal horn sections (PIC_Rudd_Mini). The pointer's coordinates (m)
// and the item under it show in the status panel; a click on a node or web
// above, or on a level below, makes it the form's current one through the
// form's PickPage and ShowPickedItem. No zoom: each picture always holds
// its whole view.
#pragma once

#include "graphics/GraphWindow.h"
#include "graphics/SectionView.h"

class PictureBox;
class QFrame;

class FM_Graph_Type2 : public GraphWindow {
public:
    explicit FM_Graph_Type2(QWidget* parent = nullptr);

    // Draws both pictures again.
    void RefreshGraphic() override;

    PictureBox* Maxi() const { return maxi_; }
    PictureBox* Mini() const { return mini_; }

private:
    void Draw(SectionPicture which);
    void PointerMoved(SectionPicture which, QPointF point);
    void Pressed(SectionPicture which, QPointF point);
    PictureBox* NewPicture(const QString& name, SectionPicture which);

    PictureBox* maxi_ = nullptr;
    QFrame* limit_ = nullptr;
    PictureBox* mini_ = nullptr;
};
