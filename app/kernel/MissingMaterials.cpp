/*
 * Gathers the parts and bearings that lack a usable material and words them as one warning. Check
 * and CheckBearing fill two separate lists, which WarningText only reads, so it is called after
 * the last check.
 */
#include "kernel/MissingMaterials.h"

#include "core/GeneralTools.h"
#include "core/ValueBounds.h"
#include "core/MessageTexts.h"

namespace {

void Note(QStringList& list, const QString& part)
{
    if (!list.contains(part))
        list << part;
}

}  // namespace

bool NamesMaterial(const MaterialsRef& materials, Long index)
{
    // The sign is tested first, so 0 or a negative number never reaches the table.
    return index > 0 && materials.Item(index) != nullptr;
}

CMat ReferenceMaterial()
{
    CMat steel;
    steel.SetMatType(kMatSteel);
    return steel;
}

void PartsWithoutMaterial::Check(const MaterialsRef& materials, Long index, const QString& part)
{
    // This test has to come first, because the yield test dereferences the item it found.
    if (!NamesMaterial(materials, index))
        Note(parts_, part);
    else if (IsNearZero(materials.Item(index)->Yield()))
        Note(parts_, MessageText(Message::kNearZeroYield).arg(part).arg(index));
}

void PartsWithoutMaterial::CheckBearing(Long bearingMaterial, const QString& bearing)
{
    if (!bounds::kBearingMaterials.Contains(bearingMaterial))
        Note(bearings_, bearing);
}

QString PartsWithoutMaterial::WarningText() const
{
    QStringList sentences;
    if (!parts_.isEmpty())
        sentences << MessageText(Message::kWithoutMaterial).arg(parts_.join(QStringLiteral(", ")));
    if (!bearings_.isEmpty())
        sentences << MessageText(Message::kWithoutBearingMaterial).arg(bearings_.join(QStringLiteral(", ")));
    return sentences.join(QLatin1Char(' '));
}
