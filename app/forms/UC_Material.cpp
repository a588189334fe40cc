#include "UC_Material.h"

#include "FormTools.h"

#include "Valuna.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

const char* const kTypes[] = {"", "1 - Steel", "2 - Stainless steel", "3 - Aluminium rolled",
                              "4 - Aluminium extruded"};

// The cells in the order of the values' description.
const MaterialValueField& MaterialCellField(int k)
{
    return MaterialValueFields()[size_t(k)];
}

}  // namespace

UC_Material::UC_Material(QWidget* parent) : QWidget(parent)
{
    const std::array<int, 6> widths = ColumnWidths(fontMetrics());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    TX_Num = new QLabel(QStringLiteral("1"), this);
    TX_Num->setObjectName(QStringLiteral("TX_Num"));
    TX_Num->setFrameShape(QFrame::Box);
    TX_Num->setAlignment(Qt::AlignCenter);
    TX_Num->setFixedWidth(widths[0]);
    layout->addWidget(TX_Num);

    CB_Type = new QComboBox(this);
    CB_Type->setObjectName(QString::fromUtf8(fields::kMaterialType.box));
    for (const char* type : kTypes)
        CB_Type->addItem(QString::fromLatin1(type));
    CB_Type->setFixedWidth(widths[1]);
    layout->addWidget(CB_Type);

    for (int k = 0; k < 4; ++k) {
        Valuna* cell = NewFieldBox(this, MaterialCellField(k).field);
        cell->SetMaxSingle(1e38f);
        cell->setFixedWidth(widths[size_t(k) + 2]);
        cell->setEnabled(false);
        connect(cell, &Valuna::Change, this, [this, k] { emit Change(k); });
        connect(cell, &Valuna::EnterKey, this, &UC_Material::EnterKey);
        layout->addWidget(cell);
        cells_[size_t(k)] = cell;
    }
    layout->addStretch(1);
    SetInd(1);
    CB_Type->setCurrentIndex(0);
    connect(CB_Type, &QComboBox::currentIndexChanged, this, &UC_Material::TypeChanged);
}

std::array<int, 6> UC_Material::ColumnWidths(const QFontMetrics& metrics)
{
    const int number = metrics.horizontalAdvance(QStringLiteral("000")) + 12;
    const int type = metrics.horizontalAdvance(QString::fromLatin1(kTypes[4])) + 40;
    // Wide enough for the values and for a line of the column headers.
    const int cell = std::max(metrics.horizontalAdvance(QStringLiteral("0000000.0")),
                              metrics.horizontalAdvance(QStringLiteral("Coefficient"))) + 16;
    return {number, type, cell, cell, cell, cell};
}

void UC_Material::SetInd(int number)
{
    TX_Num->setText(QString::number(number));
    SetListName(CB_Type, FieldName(fields::kMaterialType, number));
    for (int k = 0; k < 4; ++k) {
        const QString name = FieldName(MaterialCellField(k).field, number);
        cells_[size_t(k)]->setAccessibleName(name);
        cells_[size_t(k)]->SetFieldName(name);
    }
}

MaterialValue UC_Material::CellValue(int k)
{
    return MaterialCellField(k).value;
}

Long UC_Material::Mat() const
{
    return ChosenIndex(CB_Type);
}

void UC_Material::SetMat(Long type)
{
    // Item 0 is the blank row's "no type yet".
    const bool listed = type == 0 || kMaterialTypes.Contains(double(type));
    SelectCodeItem(CB_Type, listed ? int(type) : -1, type, false);
}

void UC_Material::TypeChanged()
{
    emit Click();
    const int type = ChosenIndex(CB_Type);
    if (type < 0)
        return;
    // A type change greys the values it does not use but keeps their text.
    for (int k = 0; k < 4; ++k)
        cells_[size_t(k)]->setEnabled(MaterialTypeUses(type, MaterialCellField(k).value));
}

Single UC_Material::Yield() const { return cells_[0]->SingleValue(); }
Single UC_Material::Young() const { return cells_[1]->SingleValue(); }
Single UC_Material::BWCoef() const { return cells_[2]->SingleValue(); }
Single UC_Material::Tensile() const { return cells_[3]->SingleValue(); }
void UC_Material::SetYield(Single value) { ShowValue(0, value); }
void UC_Material::SetYoung(Single value) { ShowValue(1, value); }
void UC_Material::SetBWCoef(Single value) { ShowValue(2, value); }
void UC_Material::SetTensile(Single value) { ShowValue(3, value); }

void UC_Material::ShowValue(int k, Single value)
{
    Valuna* cell = cells_[size_t(k)];
    ShowValueOrBlank(cell, value);
    // A value the type does not use stays open while the material may not
    // hold it (a steel's Young modulus of 1E+30 from a file), so that it can
    // be corrected; the row greys it once it is.
    const Long type = Mat();
    const MaterialValue kind = CellValue(k);
    if (type > 0 && !MaterialTypeUses(type, kind))
        cell->setEnabled(!MaterialMayHold(kind, value, type));
}
