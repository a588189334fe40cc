#include "kernel/MissingMaterials.h"

bool NamesMaterial(const MaterialsRef& materials, Long index)
{
    return index > 0 && materials.Item(index) != nullptr;
}

void PartsWithoutMaterial::Check(const MaterialsRef& materials, Long index, const QString& part)
{
    if (!NamesMaterial(materials, index) && !parts_.contains(part))
        parts_ << part;
}

QString PartsWithoutMaterial::WarningText() const
{
    if (parts_.isEmpty())
        return QString();
    return QStringLiteral("Computed without a material, with the reference factor k = 1: %1.")
        .arg(parts_.join(QStringLiteral(", ")));
}
