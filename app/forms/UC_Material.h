// One row of the material table: the material's number, its type and the
// four values of a material (yield stress, Young's modulus, butt-weld
// coefficient, tensile strength). Only the values the chosen type uses can
// be typed; the others stay as they are, greyed, unless the material may not
// hold the value shown. The row holds no material itself: the form copies
// the values between the rows and the project.
#pragma once

#include "RecordTypes.h"
#include "kernel/MaterialEdits.h"

#include <QWidget>

#include <array>

class QComboBox;
class QFontMetrics;
class QLabel;
class Valuna;

class UC_Material : public QWidget {
    Q_OBJECT

public:
    explicit UC_Material(QWidget* parent = nullptr);

    // The widths of the row's columns (number, type, the four values), so
    // that the table's headers line up with them.
    static std::array<int, 6> ColumnWidths(const QFontMetrics& metrics);

    // The row number shown.
    void SetInd(int number);
    // The type's list index: 0 none, 1 to 4 the material types; -1 while the
    // list shows a type it does not offer (a file brought it).
    Long Mat() const;
    // Selects the type, a type the list does not offer as an item of its
    // own; a change of the type raises Click and enables the values the type
    // uses.
    void SetMat(Long type);

    // A value reads 0 from an empty cell; the no-value mark empties it.
    Single Yield() const;
    Single Young() const;
    Single BWCoef() const;
    Single Tensile() const;
    void SetYield(Single value);
    void SetYoung(Single value);
    void SetBWCoef(Single value);
    void SetTensile(Single value);

    Valuna* Cell(int k) const { return cells_[size_t(k)]; }
    // The value cell k shows.
    static MaterialValue CellValue(int k);
    QComboBox* TypeList() const { return CB_Type; }

signals:
    // The type list's selection changed, by the user or by SetMat.
    void Click();
    // Value cell k committed a changed value.
    void Change(int k);
    // Enter in a value cell.
    void EnterKey();

private:
    void TypeChanged();
    // Shows value cell k's value; a value the type does not use is open to
    // correction while it lies outside what a material may hold.
    void ShowValue(int k, Single value);

    QLabel* TX_Num = nullptr;
    QComboBox* CB_Type = nullptr;
    std::array<Valuna*, 4> cells_{};  // yield, Young, butt-weld coefficient, tensile
};
