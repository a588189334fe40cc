// The contract between the main window and an input form.
//
// An input form edits one input object. The main window keeps each form it
// has created for the whole run, shows the one of the current object docked
// at the right of its form area with the drawing window its graph tag names
// filling the rest (a form with tag kNoGraph fills the whole area), hides the
// others, and asks the form to fill itself.
//
// A form is thin: RefreshControls copies the project into the controls under
// IsFillingControls; each control handler returns at once while that flag is
// set, and otherwise hands the edit to the form's edit functions in app/core
// or app/kernel (which validate, record the undo step, store and derive),
// then refills the form and ends with Ui().RefreshCurrentGraphic().
//
// A form whose items are picked on its drawing window overrides PickPage
// and ShowPickedItem (PickingForm, graphics/ObjectPicking.h).
#pragma once

#include "graphics/GraphWindow.h"
#include "graphics/pictures/PreparedPictures.h"

#include <QWidget>

#include <optional>

class QKeyEvent;

struct FixedPicture {
    pictures::PictureId picture;
    double heightFraction = 0.95;
    double widthFraction = 0.95;
};

class InputForm : public QWidget, public PickingForm {
public:
    explicit InputForm(QWidget* parent = nullptr);

    // Copies the project into the controls, with IsFillingControls set and
    // restored afterwards.
    virtual void RefreshControls() = 0;
    // Runs when the form is made the shown one, before RefreshControls: a
    // form that has pages turns to its first, one with a list chooses none.
    virtual void PrepareToShow() {}
    // The prepared picture a form with the tag kGraphFixedPicture shows in
    // that window, with the fractions of the window's height and width it
    // fills; none leaves the window empty.
    virtual std::optional<FixedPicture> ShownPicture() const { return std::nullopt; }
    // Runs after a project file was opened: a form that keeps a view of the
    // old project (a table's page) lets it go.
    virtual void ReInit() {}

    // The drawing window beside the form; a form may change it while shown.
    GraphTag Tag() const { return tag_; }
    void SetTag(GraphTag tag) { tag_ = tag; }

protected:
    // Enter that no control used moves the focus on, as Enter in a numeric
    // box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    GraphTag tag_ = kNoGraph;
};
