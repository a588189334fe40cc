#include "FormTools.h"

#include "Valuna.h"
#include "core/Messages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>

// ---- Lists whose items carry a number

void AddItemData(QComboBox* list, const QString& text, Long number)
{
    list->addItem(text, QVariant(number));
}

int FindItemData(const QComboBox* list, Long number)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->itemData(i).isValid() && list->itemData(i).toInt() == number)
            return i;
    return -1;
}

void SelectItemData(QComboBox* list, Long number)
{
    SetListIndex(list, FindItemData(list, number));
}

QVariant GetItemData(const QComboBox* list)
{
    if (list->currentIndex() < 0)
        return QVariant();
    return list->currentData();
}

void SetListIndex(QComboBox* list, int index)
{
    list->setCurrentIndex(index >= -1 && index < list->count() ? index : -1);
}

// ---- Inputs and focus

void EnableInput(QWidget* input, bool enable)
{
    if (!enable) {
        if (auto* box = qobject_cast<Valuna*>(input))
            box->SetText(QString());
        else if (auto* line = qobject_cast<QLineEdit*>(input))
            line->clear();
        else if (auto* list = qobject_cast<QComboBox*>(input))
            list->setCurrentIndex(-1);
    }
    input->setEnabled(enable);
}

bool CanTakeFocus(const QWidget* input)
{
    if (!input->isEnabled() || !input->isVisible() || !(input->focusPolicy() & Qt::TabFocus))
        return false;
    const auto* line = qobject_cast<const QLineEdit*>(input);
    return !line || !line->isReadOnly();
}

void NextFocus(QWidget* form)
{
    QWidget* start = form->window()->focusWidget();
    if (!start || !form->isAncestorOf(start))
        start = form;
    for (QWidget* next = start->nextInFocusChain(); next != start; next = next->nextInFocusChain()) {
        if (form->isAncestorOf(next) && CanTakeFocus(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// ---- Windows

void CenterForm(QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(screen.x() + (screen.width() - size.width()) / 2,
                 screen.y() + (screen.height() - size.height()) / 2);
}

void CenterFormHigh(QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(screen.x() + (screen.width() - size.width()) / 2,
                 screen.y() + (screen.height() * 3 / 4 - size.height()) / 2);
}

// ---- Numeric boxes

Valuna* NewNumericBox(QWidget* parent, qint16 precision, float minimum)
{
    auto* box = new Valuna(parent);
    box->SetAlign(1);
    box->SetNumeric(true);
    box->SetPrecision(precision);
    box->SetMinSingle(minimum);
    return box;
}

void ShowValueOrBlank(Valuna* box, Single value)
{
    if (value == kNoValue)
        box->SetText(QString());
    else
        box->SetSingleValue(value);
}

void CommitPendingInput(QWidget* window)
{
    for (Valuna* box : window->findChildren<Valuna*>())
        if (box->IsEdited())
            box->Commit();
}

void DiscardPendingInput(QWidget* window)
{
    for (Valuna* box : window->findChildren<Valuna*>())
        if (box->IsEdited())
            box->Revert();
}

void InstallRefusalMessages()
{
    Valuna::SetRefusalReporter([](Valuna&, const QString& message) { WarningBox(message); });
}
