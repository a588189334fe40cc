#include "MaterialEdits.h"

#include "MaterialIndexes.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"
#include "kernel/ProjectCommit.h"

namespace {

const QString kMaterialLabel = QStringLiteral("Main data changes");

bool IsMaterialType(Long type)
{
    return kMaterialTypes.Contains(double(type));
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
    CommitProjectChange(changed, kMaterialLabel);
}

}  // namespace

QString MaterialValueProblem(MaterialValue value, Single number, Long type, Long position)
{
    if (MaterialTakesTyped(value, number, type))
        return QString();
    const MaterialValueField& field = MaterialValueFieldOf(value);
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
    (changed.ShipData.Materials.Item(position)->*MaterialValueFieldOf(value).set)(number);
    CommitMaterials(changed);
    return true;
}
