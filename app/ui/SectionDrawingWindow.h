// The section drawing window FM_Graph_Type2, beside the blade-section and
// horn-section forms: above, the current section enlarged with its nodes
// and webs (PIC_Rudd_Maxi); below, a small view of the whole rudder with
// the section levels, or the horn's dimension sketch with the levels of the
// horizontal horn sections (PIC_Rudd_Mini). The pointer's coordinates (m)
// and the item under it show in the status panel; a click on a node or web
// above, or on a level below, makes it the form's current one through the
// form's PickPage and ShowPickedItem. No zoom: each picture always holds
// its whole view. While the current horn section is a vertical one, which
// neither picture can show, the status panel says so.
#pragma once

#include "graphics/GraphWindow.h"
#include "graphics/SectionView.h"

class PictureBox;
class QFrame;

class FM_Graph_Type2 : public GraphWindow {
public:
    explicit FM_Graph_Type2(QWidget* parent = nullptr);

    // Draws both pictures again (once, when the window is next painted), and
    // shows or takes back the note on the current section (SectionViewNote).
    void RefreshGraphic() override;

    PictureBox* Maxi() const { return maxi_; }
    PictureBox* Mini() const { return mini_; }

protected:
    // The note goes with the window when another object is shown.
    void hideEvent(QHideEvent* event) override;

private:
    static void Draw(SectionPicture which, ViewPicture& picture);
    void ShowNote(const QString& note);
    void PointerMoved(SectionPicture which, QPointF point);
    void Pressed(SectionPicture which, QPointF point);
    PictureBox* NewPicture(const QString& name, SectionPicture which);

    PictureBox* maxi_ = nullptr;
    QFrame* limit_ = nullptr;
    PictureBox* mini_ = nullptr;
    QString note_;  // the note this window shows in the status panel
};
