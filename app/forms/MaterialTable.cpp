/*
 * Shows the materials as a column of row widgets that exist all at once; scrolling hides the rows
 * outside a window of kVisibleRows. SetRowCount must have made a row before ShowMaterialRow writes
 * it, and ArrangeMaterialRows follows a change of the count to set the scroll range and the rows
 * in view. Edits are not stored here: the rows' signals are passed on with the row number. While
 * the shared flag IsFillingControls is set, choices and value changes are held back.
 */
#include "MaterialTable.h"

#include "UC_Material.h"

#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/MaterialValueFields.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A column's head: the field's name, its last word on a line of its own as
// the cells' width allows, over its unit.
QString ColumnHead(const ValueField& field)
{
    QString head = FieldName(field);
    // Only the last blank becomes a line break: "A b c" with the unit "x" gives the lines "A b",
    // "c" and "(x)". A name without a blank stays on one line.
    const qsizetype lastBlank = head.lastIndexOf(u' ');
    if (lastBlank > 0)
        head[lastBlank] = u'\n';
    if (*field.range.unit)
        head += QStringLiteral("\n(%1)").arg(QString::fromLatin1(field.range.unit));
    return head;
}

QStringList ColumnHeads()
{
    // The constructor pairs these heads with the six column widths by index, so their order must
    // be that of the row's cells.
    QStringList heads{QString(), FieldName(fields::kMaterialType)};
    for (const MaterialValueField& value : MaterialValueFields())
        heads << ColumnHead(value.field);
    return heads;
}

}  // namespace

MaterialTable::MaterialTable(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(4);

    auto* headers = new QHBoxLayout;
    headers->setSpacing(0);
    const std::array<int, 6> widths = UC_Material::ColumnWidths(fontMetrics());
    const QStringList heads = ColumnHeads();
    for (size_t k = 0; k < widths.size(); ++k) {
        auto* header = new QLabel(heads[qsizetype(k)], this);
        header->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        header->setFixedWidth(widths[k]);
        headers->addWidget(header);
    }
    headers->addStretch(1);
    layout->addLayout(headers, 0, 0);

    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("Frame4"));
    rowsLayout_ = new QVBoxLayout(frame);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(0);
    // The stretch stays the last item, which keeps the rows packed at the top.
    rowsLayout_->addStretch(1);
    layout->addWidget(frame, 1, 0);

    VScroll = new QScrollBar(Qt::Vertical, this);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    VScroll->setRange(1, 1);
    VScroll->setPageStep(kVisibleRows);
    VScroll->hide();
    connect(VScroll, &QScrollBar::valueChanged, this, [this] {
        if (!IsFillingControls)
            ArrangeMaterialRows();
    });
    layout->addWidget(VScroll, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(1, 1);
    SetRowCount(1);
}

void MaterialTable::SetRowCount(int count)
{
    while (RowCount() < count) {
        auto* row = new UC_Material(this);
        const int i = RowCount() + 1;
        row->setObjectName(QStringLiteral("UC_Mat_%1").arg(i));
        row->SetInd(i);
        // The number can be captured for good because rows are added and removed only at the end.
        connect(row, &UC_Material::Click, this, [this, i] {
            if (!IsFillingControls)
                emit TypeChosen(i);
        });
        connect(row, &UC_Material::Change, this, [this, i](int k) {
            if (!IsFillingControls)
                emit ValueChanged(i, k);
        });
        connect(row, &UC_Material::EnterKey, this, &MaterialTable::EnterKey);
        // RowCount() does not yet include this row, so the index puts it after the existing rows
        // and before the stretch.
        rowsLayout_->insertWidget(RowCount(), row);
        rows_.push_back(row);
    }
    // One row is kept even for a count of 0; ArrangeMaterialRows needs a last row.
    while (RowCount() > std::max(count, 1)) {
        UC_Material* row = rows_.back();
        rows_.pop_back();
        row->hide();
        // Later: the row may be the one whose choice is being handled.
        row->deleteLater();
    }
}

void MaterialTable::ShowMaterialRow(const CMat* material, int i)
{
    UC_Material* row = Row(i);
    row->SetMat(material ? material->MatType() : kMatNone);
    row->SetYield(material ? material->Yield() : kNoValue);
    row->SetYoung(material ? material->Young() : kNoValue);
    row->SetBWCoef(material ? material->BWCoef() : kNoValue);
    row->SetTensile(material ? material->Tensile() : kNoValue);
}

void MaterialTable::ArrangeMaterialRows()
{
    // The flag keeps the bar's valueChanged, raised by the calls below, from entering this method
    // again.
    const Boolean saved = BeginUpdating(IsFillingControls);
    const int last = RowCount();
    Row(last)->SetInd(last);
    if (last <= kVisibleRows) {
        VScroll->hide();
        VScroll->setRange(1, 1);
        VScroll->setValue(1);
    } else {
        // The bar's value is the first row in view: 13 rows give the range 1 to 4, and at 4 rows 4
        // to 13 show.
        VScroll->setRange(1, last - kVisibleRows + 1);
        VScroll->show();
    }
    const int first = VScroll->value();
    for (int i = 1; i <= last; ++i)
        Row(i)->setVisible(i >= first && i < first + kVisibleRows);
    IsFillingControls = saved;
}

void MaterialTable::ShowLastRow()
{
    // With 13 rows a value below 4 is raised to 4. The bar limits the value to its range, so
    // ArrangeMaterialRows must have set the range for the new count first.
    VScroll->setValue(std::max(VScroll->value(), RowCount() - kVisibleRows + 1));
}

void MaterialTable::wheelEvent(QWheelEvent* event)
{
    if (VScroll->isVisible())
        QApplication::sendEvent(VScroll, event);
    else
        QWidget::wheelEvent(event);
}
