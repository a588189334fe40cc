/*
 * Lets the user mark sections in a modal list and leaves the marks in the global ElementSelection.
 * ChooseSections fills a fresh dialog with labels and runs it; the OK handler calls GetElement,
 * which turns the list's selection into flags, before it accepts. CopySelection then takes the
 * flags into an array of the caller's, since the next OK overwrites the global.
 */
#include "SectionListDialog.h"

#include "core/GeneralTools.h"
#include "core/UiServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ZArray<Integer> ElementSelection;

Fm_ListElement::Fm_ListElement(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Fm_ListElement"));
    setWindowTitle(QStringLiteral("Selection option"));
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("LI_Element"));
    // Each click toggles its entry.
    list_->setSelectionMode(QAbstractItemView::MultiSelection);
    caption_ = new QLabel(QStringLiteral("Selection of Elements"));
    caption_->setObjectName(QStringLiteral("LB_Selection"));
    caption_->setBuddy(list_);

    auto* all = new QPushButton(QStringLiteral("&All"));
    all->setObjectName(QStringLiteral("BT_Select_0"));
    auto* none = new QPushButton(QStringLiteral("&None"));
    none->setObjectName(QStringLiteral("BT_Select_1"));
    // Selecting all rows at once relies on the MultiSelection mode set above.
    connect(all, &QPushButton::clicked, list_, &QListWidget::selectAll);
    connect(none, &QPushButton::clicked, list_, &QListWidget::clearSelection);
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("BT_OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"));
    cancel->setObjectName(QStringLiteral("BT_Cancel"));
    // Reads the selection before accept ends exec, so the flags are in place when ChooseSections
    // returns. Cancel goes straight to reject and leaves ElementSelection as it was.
    connect(ok, &QPushButton::clicked, this, [this] {
        CursorHourglass();
        Ui().DoEvents();
        GetElement();
        CursorDefault();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* choose = new QHBoxLayout;
    choose->addWidget(all);
    choose->addWidget(none);
    auto* answer = new QHBoxLayout;
    answer->addStretch(1);
    answer->addWidget(ok);
    answer->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(list_, 1);
    layout->addLayout(choose);
    layout->addLayout(answer);
}

void Fm_ListElement::SetCaption(const QString& caption)
{
    caption_->setText(caption);
}

void Fm_ListElement::SetEntries(const QStringList& labels)
{
    list_->clear();
    list_->addItems(labels);
    list_->clearSelection();
    // Room for the widest label, the frame on both sides and 24 pixels more, so it must come after
    // the entries are added.
    list_->setMinimumWidth(list_->sizeHintForColumn(0) + 2 * list_->frameWidth() + 24);
}

void Fm_ListElement::GetElement()
{
    // No selection is stored as an undimensioned array, not as a row of zeros, so readers must
    // test IsDim before indexing.
    if (list_->selectedItems().isEmpty()) {
        ElementSelection.Erase();
        return;
    }
    // Rows count from 0, flags from 1: with rows 0 and 2 of three selected, flags 1 and 3 are set
    // and flag 2 is not.
    ElementSelection.ReDim(1, list_->count());
    for (int i = 0; i < list_->count(); ++i)
        ElementSelection(i + 1) = ToBoolean(list_->item(i)->isSelected());
}

bool ChooseSections(QWidget* parent, SectionKind kind, const TY_RudderData& rudder, int count)
{
    Fm_ListElement list(parent);
    list.SetCaption(kind == SectionKind::Blade ? QStringLiteral("Select blade sections:")
                                               : QStringLiteral("Select horizontal horn sections:"));
    list.SetEntries(SectionListLabels(kind, rudder, count));
    // The normal cursor has to be back before exec, which blocks until the user answers.
    CursorDefault();
    Ui().DoEvents();
    return list.exec() == QDialog::Accepted;
}

void CopySelection(ZArray<Integer>& destination, const ZArray<Integer>& source)
{
    if (source.IsDim())
        destination = source;
}
