#include "MaterialEdits.h"

#include "MaterialIndexes.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"

namespace {

const QString kMaterialLabel = QStringLiteral("Main data changes");

// How a value is stored into a material, its name in a message and its
// range.
struct ValueField {
    void (CMat::*set)(Single);
    const char* name;
    const ValueRange& range;
};

ValueField FieldOf(MaterialValue value)
{
    switch (value) {
    case MaterialValue::Yield: return {&CMat::SetYield, "yield stress", bounds::kMaterialStrength};
    case MaterialValue::Young: return {&CMat::SetYoung, "Young modulus", bounds::kYoungModulus};
    case MaterialValue::BWCoef: return {&CMat::SetBWCoef, "butt weld coefficient", bounds::kButtWeldCoefficient};
    case MaterialValue::Tensile: return {&CMat::SetTensile, "tensile strength", bounds::kMaterialStrength};
    }
    return {&CMat::SetYield, "yield stress", bounds::kMaterialStrength};
}

bool IsMaterialType(Long type)
{
    return type >= kMatSteel && type <= kMatAluExtruded;
}

bool IsMaterial(Long position)
{
    return position >= 1 && position <= Project.ShipData.Materials.Count();
}

QString NoSuchMaterial(Long position)
{
    return QStringLiteral("Material %1 does not exist.").arg(position);
}

// Stores the project, its table changed on a copy, as one undo step.
void CommitMaterials(const TY_Rudder& changed)
{
    const TY_Rudder before = Project;
    Project = changed;
    DataChangedFrom(before, kMaterialLabel);
}

}  // namespace

bool MaterialTypeUses(Long type, MaterialValue value)
{
    switch (value) {
    case MaterialValue::Yield:
    case MaterialValue::Tensile: return IsMaterialType(type);
    case MaterialValue::Young: return IsMaterialType(type) && type != kMatSteel;
    case MaterialValue::BWCoef: return type == kMatAluRolled || type == kMatAluExtruded;
    }
    return false;
}

const ValueRange& MaterialValueRange(MaterialValue value)
{
    return FieldOf(value).range;
}

QString MaterialValueProblem(MaterialValue value, Single number, Long type, Long position)
{
    // A value the type does not use may be one of 0 or below, which the
    // material does not take; one it takes must lie within the range.
    const ValueField field = FieldOf(value);
    if (MaterialTypeUses(type, value) ? field.range.Contains(number) : IsStorableMaterialValue(number, field.range))
        return QString();
    return OutOfRangeMessage(QStringLiteral("The %1 of material %2").arg(QString::fromLatin1(field.name)).arg(position),
                             field.range);
}

bool AddMaterial(Long type)
{
    if (!IsMaterialType(type)) {
        WarningBox(QStringLiteral("Material type %1 does not exist.").arg(type));
        return false;
    }
    TY_Rudder changed = Project;
    changed.ShipData.Materials->Add(type);
    CommitMaterials(changed);
    return true;
}

bool RetypeMaterial(Long position, Long type)
{
    if (!IsMaterial(position) || !IsMaterialType(type)) {
        WarningBox(IsMaterial(position) ? QStringLiteral("Material type %1 does not exist.").arg(type)
                                        : NoSuchMaterial(position));
        return false;
    }
    if (Project.ShipData.Materials.Item(position)->MatType() == type)
        return true;
    TY_Rudder changed = Project;
    changed.ShipData.Materials.Item(position)->SetMatType(type);
    CommitMaterials(changed);
    return true;
}

bool RemoveMaterial(Long position)
{
    if (!IsMaterial(position)) {
        WarningBox(NoSuchMaterial(position));
        return false;
    }
    TY_Rudder changed = Project;
    changed.ShipData.Materials->Remove(position);
    RemoveMaterialIndex(changed, position);
    CommitMaterials(changed);
    return true;
}

bool StoreMaterialValue(Long position, MaterialValue value, Single number)
{
    if (!IsMaterial(position)) {
        WarningBox(NoSuchMaterial(position));
        return false;
    }
    const Long type = Project.ShipData.Materials.Item(position)->MatType();
    if (Refused(MaterialValueProblem(value, number, type, position)))
        return false;
    TY_Rudder changed = Project;
    (changed.ShipData.Materials.Item(position)->*FieldOf(value).set)(number);
    CommitMaterials(changed);
    return true;
}
