/*
 * Turns a Return or keypad Enter that reaches the form into a focus move; QWidget gets other keys.
 */
#include "InputForm.h"

#include "FormTools.h"

#include <QKeyEvent>

InputForm::InputForm(QWidget* parent) : QWidget(parent)
{
}

void InputForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        NextFocus(this);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
