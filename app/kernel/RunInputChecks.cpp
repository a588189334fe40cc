#include "kernel/RunInputChecks.h"

#include "core/CodeTables.h"
#include "core/MessageTexts.h"
#include "kernel/BoundedValues.h"
#include "kernel/LinkedValues.h"
#include "kernel/RuleRatios.h"

#include <QStringList>

#include <cmath>

namespace {

using codes::kUserDefinedProfile;

QString ForceNotComputed(const QString& cause)
{
    return MessageText(Message::kForceNotComputed).arg(cause);
}

}  // namespace

QString ForceInputFault(const TY_ShipData& ship, const TY_RudderData& rudder, const ForceSet& forces)
{
    if (rudder.eProfilType == kUserDefinedProfile) {
        if (!IsPositiveNumber(rudder.R2Ahead))
            return ForceNotComputed(MessageText(Message::kR2AheadNotPositive));
        if (!IsPositiveNumber(rudder.R2Astern))
            return ForceNotComputed(MessageText(Message::kR2AsternNotPositive));
    } else if (!IsPositiveNumber(forces.K2(1)) || !IsPositiveNumber(forces.K2(2))) {
        return ForceNotComputed(MessageText(Message::kNoProfileCoefficient));
    }
    if (!IsPositiveNumber(forces.NavCoef)) {
        if (ship.RuleSet == codes::kInland)
            return ForceNotComputed(MessageText(Message::kNoInlandNavigationCoefficient));
        return ForceNotComputed(MessageText(Message::kNoNavigationCoefficient));
    }
    if (!IsPositiveNumber(forces.CR(1)) || !IsPositiveNumber(forces.CR(2)))
        return MessageText(Message::kForceNotCalculable);
    return QString();
}

QString AssessmentsWithoutLoadsFault(const TY_ResRudder& results)
{
    if (results.StatusFlags(kAskStock) != kFalse)
        return QString();
    const std::pair<int, Message> needing[] = {{kAskSections, Message::kBladeSectionAssessment},
                                               {kAskHornSections, Message::kHornSectionAssessment},
                                               {kAskCoupling, Message::kCouplingAssessment},
                                               {kAskPintles, Message::kPintlesAssessment}};
    QStringList chosen;
    for (const auto& [flag, name] : needing)
        if (results.StatusFlags(flag) != kFalse)
            chosen << MessageText(name);
    if (chosen.isEmpty())
        return QString();
    return MessageText(Message::kWithoutStockDiameter).arg(chosen.join(QStringLiteral(", ")));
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
        return MessageText(Message::kBladeMaterialType).arg(index);
    }
}

QString DraughtFault(const TY_ShipData& ship)
{
    if (ship.Draught >= 0 && std::isfinite(ship.Draught))
        return QString();
    return MessageText(Message::kDraughtNegative);
}

QStringList OutOfRangeFaults(const TY_Rudder& project, BeamModel model)
{
    const std::vector<OutOfRangeValue> outside = ValuesARunRefuses(project, model);
    QStringList faults;
    for (size_t k = 0; k < outside.size() && k < size_t(kNamedOutOfRange); ++k)
        faults << MessageText(Message::kCorrectItToCompute).arg(OutOfRangeText(outside[k]));
    if (outside.size() > size_t(kNamedOutOfRange))
        faults << MessageText(Message::kMoreOutOfRange).arg(outside.size() - size_t(kNamedOutOfRange));
    return faults;
}
