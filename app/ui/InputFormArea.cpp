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

    // Drawing windows first: the layout puts them left of the forms.
    SetGraphWindow(kGraphBlade, new FM_Graph_Type1);
    SetGraphWindow(kGraphSection, new FM_Graph_Type2);
    SetGraphWindow(kGraphFixedPicture, new FM_Graph_FixedPicture);

    placeholder_ = new QLabel(this);
    placeholder_->setObjectName(QStringLiteral("InputFormPlaceholder"));
    placeholder_->setAlignment(Qt::AlignCenter);
    layout_->addWidget(placeholder_, 1);
}

GraphWindow* InputFormArea::Graph(GraphTag tag) const
{
    const auto found = graphs_.find(tag);
    return found == graphs_.end() ? nullptr : found->second;
}

void InputFormArea::SetGraphWindow(GraphTag tag, GraphWindow* window)
{
    GraphWindow* old = Graph(tag);
    window->setParent(this);
    window->hide();
    if (old) {
        window->setVisible(old->isVisible());
        delete layout_->replaceWidget(old, window);
        delete old;
    } else {
        layout_->insertWidget(int(graphs_.size()), window, 1);
    }
    graphs_[tag] = window;
}

void InputFormArea::AddForm(InputForm* form)
{
    form->setParent(this);
    form->hide();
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
    GraphWindow* graph = Graph(form->Tag());
    for (int i = 0; i < layout_->count(); ++i) {
        QWidget* widget = layout_->itemAt(i)->widget();
        if (widget && widget != form && widget != graph)
            widget->hide();
    }
    if (graph) {
        graph->SetForm(form);
        form->setMinimumWidth(kDockedFormMinimumWidth);
        layout_->setStretchFactor(form, 0);
        graph->show();
    } else {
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
