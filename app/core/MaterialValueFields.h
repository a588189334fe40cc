// The four values of a material as one description, read by the material
// table's row, its edit, the check of a project's values and the DOS-era
// import: each value's field (ValueField.h: its name, range and decimals),
// and when the project uses it.
//
// The rules read a material's yield stress and tensile strength for every
// part they compute that names the material, whatever its type, and its
// Young's modulus for the blade (the beam model's stiffness), a cone and a
// pintle's cone (their push-up length), for steel too, whose row shows the
// modulus without offering it for typing. The butt-weld coefficient is typed
// for aluminium alone and read by no rule. Each value's field says so
// (noEndChangesARun), since the check walks the values of every material of
// the table.
#pragma once

#include "Materials.h"
#include "core/ValueField.h"

#include <QString>

#include <array>

// The four values of a material, as its row of the table shows them.
enum class MaterialValue { Yield, Young, BWCoef, Tensile };

struct MaterialValueField {
    MaterialValue value;
    // Its cell in the material's row, captioned by the column's head.
    ValueField field;
    Single (CMat::*get)() const;
    void (CMat::*set)(Single);
};

// A cell of material k's row of the table; unread says for which parts a
// run reads the value (ValueField::noEndChangesARun).
inline constexpr ValueField MaterialCell(const char* caption, const ValueRange& range, int decimals, const char* box,
                                         const char* unread)
{
    return {.caption = caption,
            .range = range,
            .decimals = decimals,
            .object = kGeneralDataObject,
            .box = box,
            .place = "of material %1",
            .noEndChangesARun = unread};
}

inline constexpr const char* kReadForComputedParts =
    "A run reads it for the parts it computes that name the material: a material only other parts name, or none, "
    "is not read.";

// The four in the order of the table's columns.
inline const std::array<MaterialValueField, 4>& MaterialValueFields()
{
    static const std::array<MaterialValueField, 4> fields{{
        {MaterialValue::Yield,
         MaterialCell("Yield Stress", bounds::kMaterialStrength, 1, "TX_Yield", kReadForComputedParts),
         &CMat::Yield, &CMat::SetYield},
        {MaterialValue::Young,
         MaterialCell("Young Modulus", bounds::kYoungModulus, 1, "TX_Young",
                      "A run reads it for the blade, a cone and a pintle's cone: another part's material, or one no "
                      "part names, carries it unread."),
         &CMat::Young, &CMat::SetYoung},
        {MaterialValue::BWCoef,
         MaterialCell("Butt Weld Coefficient", bounds::kButtWeldCoefficient, 3, "TX_BWCoef",
                      "Typed for aluminium and kept with the material; no rule reads it."),
         &CMat::BWCoef, &CMat::SetBWCoef},
        {MaterialValue::Tensile,
         MaterialCell("Tensile Strength", bounds::kMaterialStrength, 1, "TX_Tens", kReadForComputedParts),
         &CMat::Tensile, &CMat::SetTensile},
    }};
    return fields;
}

inline const MaterialValueField& MaterialValueFieldOf(MaterialValue value)
{
    return MaterialValueFields()[size_t(value)];
}

// The material types of the type list, 1 to 4; a material holds one of them.
inline constexpr ValueRange kMaterialTypes{kMatSteel, kMatAluExtruded, ""};
namespace fields {
inline constexpr ValueField kMaterialType{.caption = "Material type",
                                          .range = kMaterialTypes,
                                          .object = kGeneralDataObject,
                                          .box = "CB_Type",
                                          .place = "of material %1",
                                          .kind = FieldKind::Code,
                                          .zeroNotGiven = false};
}  // namespace fields

// Whether a material of the type offers the value for typing: yield and
// tensile strength for every type, Young's modulus for stainless steel and
// aluminium, the butt-weld coefficient for aluminium only.
inline bool MaterialTypeUses(Long type, MaterialValue value)
{
    const bool known = kMaterialTypes.Contains(double(type));
    switch (value) {
    case MaterialValue::Yield:
    case MaterialValue::Tensile: return known;
    case MaterialValue::Young: return known && type != kMatSteel;
    case MaterialValue::BWCoef: return type == kMatAluRolled || type == kMatAluExtruded;
    }
    return false;
}

// Whether a computation reads the value of a material it is given (above).
inline bool RulesReadMaterialValue(MaterialValue value)
{
    return value != MaterialValue::BWCoef;
}

// Whether a material of the type may hold the number as the value: one the
// type offers or the rules read lies within its range; any other is neither
// typed nor read (a steel's butt-weld coefficient holds the no-value mark).
inline bool MaterialMayHold(MaterialValue value, Single number, Long type)
{
    if (MaterialTypeUses(type, value) || RulesReadMaterialValue(value))
        return MaterialValueFieldOf(value).field.range.Contains(number);
    return true;
}

// Whether the number may be given to a material of the type as the value:
// one the type offers must lie within its range; any other may also be 0 or
// below, which the material does not take (it keeps what it holds).
inline bool MaterialTakesTyped(MaterialValue value, Single number, Long type)
{
    const ValueRange& range = MaterialValueFieldOf(value).field.range;
    return MaterialTypeUses(type, value) ? range.Contains(number) : IsStorableMaterialValue(number, range);
}
