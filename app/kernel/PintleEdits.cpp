#include "kernel/PintleEdits.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"
#include "kernel/Pintles.h"
#include "kernel/ProjectCommit.h"

#include <algorithm>

namespace {

const QString kPintleLabel = QStringLiteral("Pintle data changes");

bool IsPintle(int pintle)
{
    return pintle >= 1 && pintle <= bounds::kPintles.high;
}

// Where the number lies in a pintle.
Single TY_Pintle::*PintleNumberField(PintleNumber number)
{
    switch (number) {
    case PintleNumber::dU: return &TY_Pintle::dU;
    case PintleNumber::tS: return &TY_Pintle::tS;
    case PintleNumber::d0: return &TY_Pintle::d0;
    case PintleNumber::dG: return &TY_Pintle::dG;
    case PintleNumber::dOuter: return &TY_Pintle::dOuter;
    case PintleNumber::hm: return &TY_Pintle::hm;
    case PintleNumber::ti: return &TY_Pintle::ti;
    case PintleNumber::lc: return &TY_Pintle::lc;
    }
    return &TY_Pintle::dU;
}

Long TY_Pintle::*MaterialField(PintleMaterial which)
{
    switch (which) {
    case PintleMaterial::Pintle: return &TY_Pintle::PintleMat;
    case PintleMaterial::Bearing: return &TY_Pintle::PintleBearMat;
    case PintleMaterial::Gudgeon: return &TY_Pintle::GudgeonMat;
    }
    return &TY_Pintle::PintleMat;
}

QString PintleNumberName(PintleNumber number)
{
    switch (number) {
    case PintleNumber::dU: return QStringLiteral("dU");
    case PintleNumber::tS: return QStringLiteral("tS");
    case PintleNumber::d0: return QStringLiteral("d0");
    case PintleNumber::dG: return QStringLiteral("dG");
    case PintleNumber::dOuter: return QStringLiteral("external diameter of the massive part");
    case PintleNumber::hm: return QStringLiteral("bearing length");
    case PintleNumber::ti: return QStringLiteral("ti");
    case PintleNumber::lc: return QStringLiteral("lc");
    }
    return QString();
}

// Stores the pintle, changed on a copy, as one undo step.
void CommitPintle(int pintle, const TY_Pintle& changed)
{
    TY_RudderData rudder = Project.RudderData;
    rudder.Pintle(pintle) = changed;
    CommitRudderChange(std::move(rudder), kPintleLabel);
}

}  // namespace

Single PintleNumberOf(const TY_Pintle& pintle, PintleNumber number)
{
    return pintle.*PintleNumberField(number);
}

Long PintleMaterialOf(const TY_Pintle& pintle, PintleMaterial which)
{
    return pintle.*MaterialField(which);
}

const ValueRange& PintleNumberRange(PintleNumber)
{
    return bounds::kMillimetres;
}

QString PintleNumberProblem(PintleNumber number, Single value)
{
    const ValueRange& range = PintleNumberRange(number);
    if (range.Contains(value))
        return QString();
    return OutOfRangeMessage(QStringLiteral("The %1 of a pintle").arg(PintleNumberName(number)), range);
}

QString PintleMaterialProblem(PintleMaterial which, Long material, Long materialCount)
{
    switch (which) {
    case PintleMaterial::Pintle:
        if (material < 0 || material > materialCount)
            return QStringLiteral("The pintle material %1 does not exist.").arg(material);
        break;
    case PintleMaterial::Gudgeon:
        if (material < 0 || material > materialCount)
            return QStringLiteral("The gudgeon material %1 does not exist.").arg(material);
        break;
    case PintleMaterial::Bearing:
        if (!IsStorable(material, bounds::kBearingMaterials))
            return QStringLiteral("The bearing material %1 does not exist.").arg(material);
        break;
    }
    return QString();
}

bool StorePintleNumber(int pintle, PintleNumber number, Single value)
{
    if (!IsPintle(pintle) || PintleNumberOf(Project.RudderData.Pintle(pintle), number) == value)
        return false;
    if (Refused(PintleNumberProblem(number, value)))
        return false;
    TY_Pintle changed = Project.RudderData.Pintle(pintle);
    changed.*PintleNumberField(number) = value;
    if (number == PintleNumber::dU)
        changed.PintleDia = value;
    CommitPintle(pintle, changed);
    return true;
}

bool StorePintleMaterial(int pintle, PintleMaterial which, Long material)
{
    if (!IsPintle(pintle) || PintleMaterialOf(Project.RudderData.Pintle(pintle), which) == material)
        return false;
    if (Refused(PintleMaterialProblem(which, material, Project.ShipData.Materials.Count())))
        return false;
    TY_Pintle changed = Project.RudderData.Pintle(pintle);
    changed.*MaterialField(which) = material;
    CommitPintle(pintle, changed);
    return true;
}

QStringList PintleFrameTitles(Long rudderType)
{
    const int count = std::clamp<int>(codes::RudderTypePintleCount(rudderType), 0, int(bounds::kPintles.high));
    QStringList titles = PintleNames(count);
    while (titles.size() < count)
        titles << QString();
    return titles;
}
