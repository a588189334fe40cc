#include "kernel/RunInputChecks.h"

#include "core/CodeTables.h"
#include "kernel/BoundedValues.h"
#include "kernel/LinkedValues.h"
#include "kernel/RuleRatios.h"

#include <QStringList>

#include <cmath>

namespace {

using codes::kUserDefinedProfile;

QString ForceNotComputed(const QString& cause)
{
    return cause + QStringLiteral(" Rudder force not computed!");
}

}  // namespace

QString ForceInputFault(const TY_ShipData& ship, const TY_RudderData& rudder, const ForceSet& forces)
{
    if (rudder.eProfilType == kUserDefinedProfile) {
        if (!IsPositiveNumber(rudder.R2Ahead))
            return ForceNotComputed(QStringLiteral("User defined profile: r2 (ahead) must be above 0!"));
        if (!IsPositiveNumber(rudder.R2Astern))
            return ForceNotComputed(QStringLiteral("User defined profile: r2 (astern) must be above 0!"));
    } else if (!IsPositiveNumber(forces.K2(1)) || !IsPositiveNumber(forces.K2(2))) {
        return ForceNotComputed(QStringLiteral("The blade profile has no profile coefficient!"));
    }
    if (!IsPositiveNumber(forces.NavCoef)) {
        if (ship.RuleSet == codes::kInland)
            return ForceNotComputed(QStringLiteral("The inland navigation range has no navigation coefficient!"));
        return ForceNotComputed(QStringLiteral("The navigation notation has no navigation coefficient!"));
    }
    if (!IsPositiveNumber(forces.CR(1)) || !IsPositiveNumber(forces.CR(2)))
        return QStringLiteral("Rudder force not calculable! Check the speeds and the blade.");
    return QString();
}

QString AssessmentsWithoutLoadsFault(const TY_ResRudder& results)
{
    if (results.StatusFlags(kAskStock) != kFalse)
        return QString();
    const std::pair<int, const char*> needing[] = {
        {kAskSections, "Blade Section"}, {kAskHornSections, "Horn Section"}, {kAskCoupling, "Coupling"},
        {kAskPintles, "Pintles"}};
    QStringList chosen;
    for (const auto& [flag, name] : needing)
        if (results.StatusFlags(flag) != kFalse)
            chosen << QString::fromLatin1(name);
    if (chosen.isEmpty())
        return QString();
    return chosen.join(QStringLiteral(", ")) + QStringLiteral(" cannot be computed without Stock Diameter, "
                                                              "which gives their loads!");
}

QString BladeMaterialFault(const TY_ShipData& ship, const TY_RudderData& rudder)
{
    const Long index = rudder.Blade.Contour.iMat;
    const CMat* material = index > 0 ? ship.Materials.Item(index) : nullptr;
    if (!material)
        return QString();
    switch (material->MatType()) {
    case kMatSteel:
    case kMatStainless:
    case kMatAluRolled:
    case kMatAluExtruded:
        return QString();
    default:
        return QStringLiteral("Blade material %1 is of no known material type! Blade sections and plating not calculable!")
            .arg(index);
    }
}

QString DraughtFault(const TY_ShipData& ship)
{
    if (ship.Draught >= 0 && std::isfinite(ship.Draught))
        return QString();
    return QStringLiteral("Draught is negative! Blade plating not calculable!");
}

QStringList OutOfRangeFaults(const TY_Rudder& project, BeamModel model)
{
    const std::vector<OutOfRangeValue> outside = ValuesARunRefuses(project, model);
    QStringList faults;
    for (size_t k = 0; k < outside.size() && k < size_t(kNamedOutOfRange); ++k)
        faults << OutOfRangeText(outside[k]) + QStringLiteral(": correct it to compute!");
    if (outside.size() > size_t(kNamedOutOfRange))
        faults << QStringLiteral("%1 more values lie outside their ranges: correct them to compute!")
                      .arg(outside.size() - size_t(kNamedOutOfRange));
    return faults;
}
