// A drawing window of the main window: it fills the form area left of the
// input form whose graph tag names it, and draws the current object.
#pragma once

#include "graphics/ObjectPicking.h"

#include <QWidget>

// The graph tags: which drawing window stands beside an input form.
enum GraphTag : int {
    kNoGraph = 0,            // the form fills the whole area
    kGraphBlade = -1,        // the blade and coupling drawing
    kGraphSection = 1,       // the section views
    kGraphFixedPicture = 2,  // a prepared picture
};

class GraphWindow : public QWidget {
public:
    explicit GraphWindow(QWidget* parent = nullptr) : QWidget(parent)
    {
        // Until a drawing is made the window is a blank sheet.
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }

    // Draws the current object again from the project; the main window asks
    // after each stored edit (RefreshCurrentGraphic). A blank window has
    // nothing to draw.
    virtual void RefreshGraphic() {}

    // The form shown beside the window (set by the form area when it places
    // a form); null when none.
    PickingForm* Form() const { return form_; }
    void SetForm(PickingForm* form) { form_ = form; }

private:
    PickingForm* form_ = nullptr;
};
