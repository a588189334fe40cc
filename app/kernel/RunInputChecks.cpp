/*
 * Turns input that a run cannot use, and results that are not finite, into texts for the user.
 * Each check only reads the records passed to it and answers through its return value, an empty
 * string or list meaning no objection. The force check needs a force set whose coefficients and
 * forces are already filled in; the checks on results read either the status flags or the computed
 * values. Long lists are cut to a fixed number of messages, followed by one that counts the rest.
 */
#include "kernel/RunInputChecks.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/MessageTexts.h"
#include "core/records/HornSectionNumbers.h"
#include "kernel/BoundedValues.h"
#include "kernel/LinkedValues.h"
#include "kernel/ResultFields.h"
#include "kernel/RuleRatios.h"

#include <QStringList>

#include <cmath>

namespace {

using codes::kUserDefinedProfile;

QString ForceNotComputed(const QString& cause)
{
    return MessageText(Message::kForceNotComputed).arg(cause);
}

// The part as the error list names it: a horn section by its place in the
// horn's section list, a pintle by its name among the rudder's pintles.
QString ResultPartName(const TY_RudderData& rudder, const ResultOwner& owner)
{
    switch (owner.part) {
    case ResultPart::Blade: return MessageText(Message::kPartBladeGeometry);
    case ResultPart::RudderForce: return MessageText(Message::kPartRudderForce);
    case ResultPart::BeamModel: return MessageText(Message::kPartDirectCalculation);
    case ResultPart::Stock: return MessageText(Message::kPartStock);
    case ResultPart::BladeSection: return MessageText(Message::kSourceBladeSection).arg(owner.number);
    case ResultPart::HornSection:
        return MessageText(Message::kPartHornSection).arg(HornListPosition(rudder.Horn, Integer(owner.number)));
    case ResultPart::Flange: return MessageText(Message::kPartFlangeCoupling);
    case ResultPart::Cone: return MessageText(Message::kPartConeCoupling);
    case ResultPart::Pintle:
        // Pintle numbers count from 1 and the name list from 0. A number outside the list gets the
        // general pintle name.
        return PintleNames(rudder.NbPintles).value(owner.number - 1, MessageText(Message::kPartPintle)).toLower();
    case ResultPart::Plating: return MessageText(Message::kPartBladePlating);
    }
    return QString();
}

}  // namespace

QString ForceInputFault(const TY_ShipData& ship, const TY_RudderData& rudder, const ForceSet& forces)
{
    // Causes are tested before the force itself, so that a zero factor is named as such and not as
    // a force that cannot be calculated. A user-defined profile is judged by its typed factors,
    // any other by K2, where the 0 that ProfileCoefK2 gives an unlisted profile fails.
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
    // Reached only when the coefficients above are usable, so no cause can be named. Both
    // conditions, 1 ahead and 2 astern, must give a positive, finite force.
    if (!IsPositiveNumber(forces.CR(1)) || !IsPositiveNumber(forces.CR(2)))
        return MessageText(Message::kForceNotCalculable);
    return QString();
}

QString AssessmentsWithoutLoadsFault(const TY_ResRudder& results)
{
    // With the stock assessment chosen there is nothing to object to, whatever else is chosen.
    if (results.StatusFlags(kAskStock) != kFalse)
        return QString();
    const std::pair<int, Message> needing[] = {{kAskSections, Message::kBladeSectionAssessment},
                                               {kAskHornSections, Message::kHornSectionAssessment},
                                               {kAskCoupling, Message::kCouplingAssessment},
                                               {kAskPintles, Message::kPintlesAssessment}};
    // The chosen assessments share one message: sections and pintles without the stock give a
    // single text naming both, in table order.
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
    // Only the type is judged here. An index of 0 or less, or one that yields no material, returns
    // no fault, so an empty answer does not prove that a material exists.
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
    // Zero is accepted. Not-a-number already fails the comparison, while positive infinity passes
    // it and needs the second test.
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
    // The guard also keeps the unsigned subtraction from wrapping round when fewer values are
    // outside.
    if (outside.size() > size_t(kNamedOutOfRange))
        faults << MessageText(Message::kMoreOutOfRange).arg(outside.size() - size_t(kNamedOutOfRange));
    return faults;
}

QStringList ResultsNotFiniteFaults(const TY_Rudder& project, const TY_ResRudder& results)
{
    // With 13 affected parts, ten are named and the closing message counts 3 more.
    constexpr size_t kNamed = 10;
    const std::vector<ResultOwner> owners = PartsWithResultsNotFinite(results);
    QStringList faults;
    for (size_t k = 0; k < owners.size() && k < kNamed; ++k) {
        QString part = ResultPartName(project.RudderData, owners[k]);
        part[0] = part[0].toUpper();
        const QStringList sources =
            ResultSourceValuesNearAnEnd(project.ShipData, project.RudderData, owners[k]);
        // Both texts go into one arg call, which fills the places in a single pass, so a percent
        // sign and digit within a name are not taken for a place.
        faults << (sources.isEmpty() ? MessageText(Message::kResultNotFinite).arg(part)
                                     : MessageText(Message::kResultNotFiniteWith)
                                           .arg(part, sources.join(QStringLiteral(", "))));
    }
    if (owners.size() > kNamed)
        faults << MessageText(Message::kMoreResultsNotFinite).arg(owners.size() - kNamed);
    return faults;
}
