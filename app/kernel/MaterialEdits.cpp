#include "MaterialEdits.h"

#include "MaterialIndexes.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"

#include <cmath>

namespace {

const QString kLabel = QStringLiteral("Main data changes");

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

MaterialValues MaterialValuesOf(const CMat& material)
{
    return {material.Yield(), material.Young(), material.BWCoef(), material.Tensile()};
}

QString MaterialValuesProblem(const MaterialValues& values, Long type, Long position)
{
    const struct {
        MaterialValue value;
        Single number;
        const char* name;
    } cells[] = {{MaterialValue::Yield, values.Yield, "yield stress"},
                 {MaterialValue::Young, values.Young, "Young modulus"},
                 {MaterialValue::BWCoef, values.BWCoef, "butt weld coefficient"},
                 {MaterialValue::Tensile, values.Tensile, "tensile strength"}};
    for (const auto& cell : cells) {
        // A value the type does not use is kept as stored, but one that is
        // not a number would still reach the project: the data file cannot
        // hold it.
        const bool used = MaterialTypeUses(type, cell.value);
        if (std::isfinite(cell.number) && (!used || cell.number > 0))
            continue;
        return QStringLiteral("The %1 of material %2 must be a number%3.")
            .arg(QString::fromLatin1(cell.name))
            .arg(position)
            .arg(used ? QStringLiteral(" above 0") : QString());
    }
    return QString();
}

bool AddMaterial(Long type)
{
    if (!IsMaterialType(type)) {
        WarningBox(QStringLiteral("Material type %1 does not exist.").arg(type));
        return false;
    }
    DataChanged(kLabel);
    Project.ShipData.Materials->Add(type);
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
    DataChanged(kLabel);
    Project.ShipData.Materials.Item(position)->SetMatType(type);
    return true;
}

bool RemoveMaterial(Long position)
{
    if (!IsMaterial(position)) {
        WarningBox(NoSuchMaterial(position));
        return false;
    }
    DataChanged(kLabel);
    Project.ShipData.Materials->Remove(position);
    RemoveMaterialIndex(Project, position);
    return true;
}

bool StoreMaterialValues(Long position, const MaterialValues& values)
{
    if (!IsMaterial(position)) {
        WarningBox(NoSuchMaterial(position));
        return false;
    }
    const Long type = Project.ShipData.Materials.Item(position)->MatType();
    const QString problem = MaterialValuesProblem(values, type, position);
    if (!problem.isEmpty()) {
        WarningBox(problem);
        return false;
    }
    DataChanged(kLabel);
    CMat& material = *Project.ShipData.Materials.Item(position);
    material.SetYield(values.Yield);
    material.SetYoung(values.Young);
    material.SetBWCoef(values.BWCoef);
    material.SetTensile(values.Tensile);
    return true;
}
