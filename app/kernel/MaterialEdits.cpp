#include "MaterialEdits.h"

#include "MaterialIndexes.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"

#include <cmath>

namespace {

const QString kMaterialLabel = QStringLiteral("Main data changes");

// How a value is stored into a material, and its name in a message.
struct ValueField {
    void (CMat::*set)(Single);
    const char* name;
};

ValueField FieldOf(MaterialValue value)
{
    switch (value) {
    case MaterialValue::Yield: return {&CMat::SetYield, "yield stress"};
    case MaterialValue::Young: return {&CMat::SetYoung, "Young modulus"};
    case MaterialValue::BWCoef: return {&CMat::SetBWCoef, "butt weld coefficient"};
    case MaterialValue::Tensile: return {&CMat::SetTensile, "tensile strength"};
    }
    return {&CMat::SetYield, "yield stress"};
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

QString MaterialValueProblem(MaterialValue value, Single number, Long type, Long position)
{
    // A value the type does not use is kept as stored, but one that is not a
    // number would still reach the project: the data file cannot hold it.
    const bool used = MaterialTypeUses(type, value);
    if (used ? bounds::kMaterialValue.Contains(number) : std::isfinite(number))
        return QString();
    return QStringLiteral("The %1 of material %2 must be a number%3.")
        .arg(QString::fromLatin1(FieldOf(value).name))
        .arg(position)
        .arg(used ? QStringLiteral(" above %1").arg(bounds::kMaterialValue.low) : QString());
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
    const QString problem = MaterialValueProblem(value, number, type, position);
    if (!problem.isEmpty()) {
        WarningBox(problem);
        return false;
    }
    TY_Rudder changed = Project;
    (changed.ShipData.Materials.Item(position)->*FieldOf(value).set)(number);
    CommitMaterials(changed);
    return true;
}
