/*
 * Keeps the drawing windows, the forms and a placeholder label in one horizontal layout and
 * switches between them by hiding and showing. The map graphs_ finds a drawing window by its tag,
 * and Place and ShowPlaceholder decide what is visible.
 */
#include "InputFormArea.h"

#include "BladeDrawingWindow.h"
#include "FixedPictureWindow.h"
#include "SectionDrawingWindow.h"

#include "forms/InputForm.h"

#include <QHBoxLayout>
#include <QLabel>

InputFormArea::InputFormArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InputFormArea"));
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    placeholder_ = new QLabel(this);
    placeholder_->setObjectName(QStringLiteral("InputFormPlaceholder"));
    placeholder_->setAlignment(Qt::AlignCenter);
    layout_->addWidget(placeholder_, 1);
}

GraphWindow* InputFormArea::Graph(GraphTag tag)
{
    if (GraphWindow* made = Made(tag))
        return made;
    switch (tag) {
    // The windows are made without a parent; SetGraphWindow gives them one and enters them in the
    // map.
    case kGraphBlade: SetGraphWindow(tag, new FM_Graph_Type1); break;
    case kGraphSection: SetGraphWindow(tag, new FM_Graph_Type2); break;
    case kGraphFixedPicture: SetGraphWindow(tag, new FM_Graph_FixedPicture); break;
    case kNoGraph: break;
    }
    return Made(tag);
}

GraphWindow* InputFormArea::Made(GraphTag tag) const
{
    const auto found = graphs_.find(tag);
    return found == graphs_.end() ? nullptr : found->second;
}

void InputFormArea::SetGraphWindow(GraphTag tag, GraphWindow* window)
{
    GraphWindow* old = Made(tag);
    window->setParent(this);
    window->hide();
    if (old) {
        window->setVisible(old->isVisible());
        // replaceWidget hands back the old layout item, which the caller must delete; the old
        // window is a separate object and goes next.
        delete layout_->replaceWidget(old, window);
        delete old;
    } else {
        // Drawing windows stand left of the forms.
        layout_->insertWidget(0, window, 1);
    }
    graphs_[tag] = window;
}

void InputFormArea::AddForm(InputForm* form)
{
    form->setParent(this);
    form->hide();
    // Inserting before the placeholder keeps the order drawing windows, forms, placeholder.
    layout_->insertWidget(layout_->indexOf(placeholder_), form);
}

void InputFormArea::HideAll()
{
    for (int i = 0; i < layout_->count(); ++i)
        if (QWidget* widget = layout_->itemAt(i)->widget())
            widget->hide();
}

void InputFormArea::Place(InputForm* form)
{
    // Fetched before the loop, as this may add a window to the layout being walked.
    GraphWindow* graph = Graph(form->Tag());
    for (int i = 0; i < layout_->count(); ++i) {
        QWidget* widget = layout_->itemAt(i)->widget();
        if (widget && widget != form && widget != graph)
            widget->hide();
    }
    if (graph) {
        graph->SetForm(form);
        form->setMinimumWidth(kDockedFormMinimumWidth);
        // With stretch 0 against the drawing window's 1, spare width goes to the drawing.
        layout_->setStretchFactor(form, 0);
        graph->show();
    } else {
        // Both branches set minimum width and stretch, so nothing left from an earlier placing
        // counts.
        form->setMinimumWidth(0);
        layout_->setStretchFactor(form, 1);
    }
    form->show();
}

void InputFormArea::ShowPlaceholder(const QString& text)
{
    HideAll();
    placeholder_->setText(text);
    placeholder_->show();
}
