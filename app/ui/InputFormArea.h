// The main window's form area: the input form of the current object docked
// at the right, the drawing window its graph tag names filling the rest. A
// form with no graph window fills the whole area. Forms and drawing windows
// are made when first needed and kept; the ones not shown are hidden. An
// object without a form shows its name instead.
#pragma once

#include "graphics/GraphWindow.h"

#include <QWidget>

#include <map>

class InputForm;
class QHBoxLayout;
class QLabel;

class InputFormArea : public QWidget {
public:
    explicit InputFormArea(QWidget* parent = nullptr);

    // The drawing window of a graph tag, made the first time it is asked
    // for (a window set for the tag takes its place). Null for kNoGraph.
    GraphWindow* Graph(GraphTag tag);
    // The tag's drawing window when it has been made, else null.
    GraphWindow* Made(GraphTag tag) const;
    // Puts the window in place of the tag's present one, if any (the area
    // owns it).
    void SetGraphWindow(GraphTag tag, GraphWindow* window);

    // Takes the form into the area (hidden until placed).
    void AddForm(InputForm* form);
    // Shows the form at the right with its drawing window, or across the
    // whole area for kNoGraph; hides every other form and drawing window.
    void Place(InputForm* form);
    // Shows the text alone (an object that has no form).
    void ShowPlaceholder(const QString& text);

    // Docked forms are at least this wide, so the drawing keeps its width
    // when the user switches between narrow forms.
    static constexpr int kDockedFormMinimumWidth = 330;

private:
    void HideAll();

    QHBoxLayout* layout_ = nullptr;
    QLabel* placeholder_ = nullptr;
    std::map<GraphTag, GraphWindow*> graphs_;
};
