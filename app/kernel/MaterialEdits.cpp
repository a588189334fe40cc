/*
 * Adds, retypes, removes and changes materials in the table of the global Project. Each edit first
 * checks its arguments against Project as it stands, and a refused one returns false with nothing
 * stored. An accepted edit is made on a full copy of the project, which CommitMaterials then
 * stores, so Project itself is not written to here. Materials are named by their position in the
 * table, counted from 1.
 */
#include "MaterialEdits.h"

#include "MaterialIndexes.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/MessageTexts.h"
#include "kernel/ProjectCommit.h"

#include <QStringList>

namespace {

const QString kMaterialLabel = QStringLiteral("Main data changes");

bool IsMaterialType(Long type)
{
    return kMaterialTypes.Contains(double(type));
}

bool IsMaterial(Long position)
{
    // With 4 materials, positions 1 to 4 pass, while 0 and 5 do not; on an empty table no position
    // does.
    return position >= 1 && position <= Project.ShipData.Materials.Count();
}

QString NoSuchMaterial(Long position)
{
    return MessageText(Message::kNoSuchMaterial).arg(position);
}

// After a retype that kept the material's values: names those the new type
// does not take, for the user to correct on the material's row.
void TellValuesTheTypeRefuses(const CMat& material, Long position)
{
    QStringList refused;
    for (const MaterialValueField& value : MaterialValueFields()) {
        const Single number = (material.*value.get)();
        if (!MaterialMayHold(value.value, number, material.MatType()))
            refused << FieldValueText(FieldName(value.field, int(position)), number,
                                      value.field.range.Wording(), false);
    }
    if (refused.isEmpty())
        return;
    WarningBox(MessageText(Message::kMaterialKeepsValues).arg(position)
               + kCarriageReturn + refused.join(kCarriageReturn));
}

// Stores the project, its table changed on a copy, as one undo step.
void CommitMaterials(const TY_Rudder& changed)
{
    CommitProjectChange(changed, kMaterialLabel);
}

}  // namespace

// Gives an empty text when the type takes the number, otherwise the message to show;
// StoreMaterialValue relies on this before it changes anything.
QString MaterialValueProblem(MaterialValue value, Single number, Long type, Long position)
{
    if (MaterialTakesTyped(value, number, type))
        return QString();
    const ValueField& field = MaterialValueFieldOf(value).field;
    return OutOfRangeMessage(FieldName(field, int(position)), field.range);
}

bool AddMaterial(Long type)
{
    if (Refused(FieldProblem(fields::kMaterialType, type, Project.ShipData)))
        return false;
    TY_Rudder changed = Project;
    changed.ShipData.Materials->Add(type);
    CommitMaterials(changed);
    return true;
}

bool RetypeMaterial(Long position, Long type)
{
    if (!IsMaterial(position)) {
        WarningBox(NoSuchMaterial(position));
        return false;
    }
    if (Refused(FieldProblem(fields::kMaterialType, type, Project.ShipData, int(position))))
        return false;
    const Long heldType = Project.ShipData.Materials.Item(position)->MatType();
    // Choosing the type already held counts as success but commits nothing, so no undo step arises
    // and the values stay as they are.
    if (heldType == type)
        return true;
    TY_Rudder changed = Project;
    // This refers into the copy, which must stay alive until TellValuesTheTypeRefuses has read the
    // values after the commit.
    CMat& material = *changed.ShipData.Materials.Item(position);
    // A type no list offers (a file brought it) is the one corrected: the
    // values are the material's own, which the new type's defaults must not
    // replace unseen.
    const bool typeCorrected = !IsMaterialType(heldType);
    if (typeCorrected)
        material.SetStoredType(type);
    else
        material.SetMatType(type);
    CommitMaterials(changed);
    if (typeCorrected)
        TellValuesTheTypeRefuses(material, position);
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
    // Made on the same copy as the removal, so that one commit stores both and one undo step takes
    // both back.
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
    // The check depends on the type the material holds now, so the same number can be accepted for
    // one material and refused for another.
    const Long type = Project.ShipData.Materials.Item(position)->MatType();
    if (Refused(MaterialValueProblem(value, number, type, position)))
        return false;
    TY_Rudder changed = Project;
    (changed.ShipData.Materials.Item(position)->*MaterialValueFieldOf(value).set)(number);
    CommitMaterials(changed);
    return true;
}
