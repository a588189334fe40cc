// The material table of the general-data form: the column headers, one
// UC_Material row per material and a blank row below them on which a new
// material is started, ten rows at a time with a scroll bar beside them.
#pragma once

#include "Materials.h"

#include <QWidget>

#include <vector>

class QScrollBar;
class QVBoxLayout;
class UC_Material;

class MaterialTable : public QWidget {
    Q_OBJECT

public:
    // The rows in view at a time.
    static constexpr int kVisibleRows = 10;

    explicit MaterialTable(QWidget* parent = nullptr);

    int RowCount() const { return int(rows_.size()); }
    // Row i, counted from 1.
    UC_Material* Row(int i) const { return rows_[size_t(i - 1)]; }
    // Makes or removes rows until there are `count`, new rows numbered and
    // blank.
    void SetRowCount(int count);
    // Writes the material into row i; a null material blanks it.
    void ShowMaterialRow(const CMat* material, int i);
    // Shows the rows in view from the scroll bar's value, the scroll bar only
    // when there are more rows than fit.
    void ArrangeMaterialRows();
    // Scrolls so that the last row is in view.
    void ShowLastRow();
    QScrollBar* ScrollBar() const { return VScroll; }

signals:
    // A type was chosen on row i.
    void TypeChosen(int i);
    // Value cell k of row i was committed (UC_Material::Cell).
    void ValueChanged(int i, int k);
    // Enter in a value of a row.
    void EnterKey();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    QVBoxLayout* rowsLayout_ = nullptr;
    QScrollBar* VScroll = nullptr;
    std::vector<UC_Material*> rows_;
};
