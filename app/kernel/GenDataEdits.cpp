/*
 * Reads, checks and stores the main data of the global Project: ship texts, numbers and choices,
 * nozzle values and the inland range. The store functions share one path: leave when the field
 * does not apply or the value is unchanged, check where a rule exists, change a copy of Project,
 * and commit that copy as one undo step. They return true only after a commit, so false covers
 * both an unchanged and a refused value. Rudder fields can be stored only while the project holds
 * rudder data, and nozzle fields only while it does not.
 */
#include "GenDataEdits.h"

#include "BladePreparation.h"
#include "Pintles.h"
#include "RuleCoefficients.h"

#include "core/CodeTables.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/TypedTexts.h"
#include "kernel/BoundedValues.h"
#include "core/MessageTexts.h"
#include "kernel/ProjectCommit.h"

#include <cmath>

namespace {

// The limits are converted to Single once, so that InlandRangeOfX can test a typed Single for
// equality with them.
constexpr Single kLowestInlandX = Single(fields::kInlandX.range.low);
constexpr Single kHighestInlandX = Single(fields::kInlandX.range.high);

const QString kGenDataLabel = QStringLiteral("Main data changes");

bool IsSpeed(GenDataNumber number)
{
    // Speeds need their own test because their limits are shown in the unit of the rule set, while
    // the value itself is stored in knots.
    return number == GenDataNumber::AhSpeed || number == GenDataNumber::AsSpeed;
}

// The fields of the rudder's main data, which nozzle data leaves alone.
bool IsRudderNumber(GenDataNumber number)
{
    return number == GenDataNumber::R2Ahead || number == GenDataNumber::R2Astern || number == GenDataNumber::AreaHP;
}

bool IsRudderChoice(GenDataChoice choice)
{
    return choice == GenDataChoice::RudderType || choice == GenDataChoice::CouplingType ||
           choice == GenDataChoice::Propeller || choice == GenDataChoice::BladeType ||
           choice == GenDataChoice::ProfileType;
}

bool HoldsRudderData(const TY_Rudder& project)
{
    return project.ShipData.IsRudderData != kFalse;
}

// Where the number lies in the project (GenDataNumberOf reads it).
Single& GenDataNumberIn(TY_Rudder& project, GenDataNumber number)
{
    // Returning a reference lets one switch serve both reading and storing. To store, pass a copy
    // of the project, so that the change reaches Project through the commit.
    TY_ShipData& ship = project.ShipData;
    TY_RudderData& rudder = project.RudderData;
    switch (number) {
    case GenDataNumber::Length: return ship.Length;
    case GenDataNumber::Draught: return ship.Draught;
    case GenDataNumber::AhSpeed: return ship.AhSpeed;
    case GenDataNumber::AsSpeed: return ship.AsSpeed;
    case GenDataNumber::GrHeight: return ship.GrHeight;
    case GenDataNumber::GrBreadth: return ship.GrBreadth;
    case GenDataNumber::R2Ahead: return rudder.R2Ahead;
    case GenDataNumber::R2Astern: return rudder.R2Astern;
    case GenDataNumber::AreaHP: return rudder.AreaHP;
    }
    // A number outside the enumeration falls back to the length, as it does in GenDataNumberField,
    // so value and limits still belong together.
    return ship.Length;
}

// Stores the choice into the project; GenDataChoiceOf reads it back.
void SetChoice(TY_Rudder& project, GenDataChoice choice, Long value)
{
    // Nothing is checked here; StoreGenDataChoice has tested the value before it calls.
    TY_ShipData& ship = project.ShipData;
    TY_RudderData& rudder = project.RudderData;
    switch (choice) {
    case GenDataChoice::Navigation: ship.Navigation = value; return;
    case GenDataChoice::IceClass: ship.IceClass = value; return;
    // The passengers mark is stored as 1, as the data file has it.
    case GenDataChoice::MoreThan36Pax: ship.MoreThan36Pax = value != 0 ? 1 : 0; return;
    // Any nonzero value is stored as true, which GenDataChoiceOf reads back as 1.
    case GenDataChoice::IsRudderData: ship.IsRudderData = ToBoolean(value != 0); return;
    case GenDataChoice::RudderType: rudder.eRudderType = value; return;
    case GenDataChoice::CouplingType: rudder.eCouplingType = value; return;
    case GenDataChoice::Propeller: rudder.Propeller = value; return;
    case GenDataChoice::BladeType: rudder.eBladType = value; return;
    case GenDataChoice::ProfileType: rudder.eProfilType = value; return;
    }
}

Single& NozzleNumberIn(TY_NozzleData& nozzle, NozzleNumber number, int k)
{
    // k is used as it comes, so callers have to pass IsNozzleIndex first.
    switch (number) {
    case NozzleNumber::gd: return nozzle.gd(k);
    case NozzleNumber::p: return nozzle.p(k);
    case NozzleNumber::s: return nozzle.s(k);
    }
    return nozzle.gd(k);
}

bool IsNozzleIndex(NozzleNumber number, int k)
{
    // s has the indices 0 to 5, gd and p only 0 and 1.
    return k >= 0 && k < (number == NozzleNumber::s ? 6 : 2);
}

// The nozzle's material k, none beyond the six.
Integer TY_NozzleData::*NozzleMaterialField(int k)
{
    // The position in this table is the material index k that callers use: 0 is NMat and 5 is
    // SMat. Reordering the entries would send a choice to another part's field.
    Integer TY_NozzleData::*const materials[] = {&TY_NozzleData::NMat,  &TY_NozzleData::PMat,  &TY_NozzleData::BMat,
                                                 &TY_NozzleData::CFMat, &TY_NozzleData::BoMat, &TY_NozzleData::SMat};
    return k >= 0 && k < 6 ? materials[k] : nullptr;
}

// Stores the project, changed on a copy, as one undo step; what follows a
// new rudder type (the pintle count, the blade's cut-out levels, the linked
// values of its beam model) follows in that step. A material number beyond
// the table (as a data file may hold it) stays until the user picks a
// material for its part.
void CommitGenData(const TY_Rudder& changed)
{
    CommitProjectChange(changed, kGenDataLabel);
}

}  // namespace

QString GenDataTextOf(const TY_ShipData& ship, GenDataText text)
{
    switch (text) {
    case GenDataText::ShipName: return QString::fromStdU16String(TextOf(ship.ShipName));
    case GenDataText::Builder: return QString::fromStdU16String(TextOf(ship.Builder));
    case GenDataText::JobDescription: return QString::fromStdU16String(TextOf(ship.JobDescription));
    }
    return QString();
}

QString GenDataTextProblem(GenDataText text, const QString& value)
{
    // Indexed by the enumerator's value, so the entries must stay in the order of GenDataText.
    const Message names[] = {Message::kShipNameWords, Message::kBuilderWords, Message::kJobDescriptionWords};
    return TypedTextProblem(MessageText(names[int(text)]), value);
}

bool StoreGenDataText(GenDataText text, const QString& value)
{
    const QString trimmed = StoredText(value);
    // The comparison uses the text in the form it would be stored, so input that differs only in
    // what StoredText removes is no edit. The check gets the text as typed.
    if (trimmed == GenDataTextOf(Project.ShipData, text) || Refused(GenDataTextProblem(text, value)))
        return false;
    TY_Rudder changed = Project;
    TY_ShipData& ship = changed.ShipData;
    const std::u16string stored = trimmed.toStdU16String();
    switch (text) {
    case GenDataText::ShipName: SetText(ship.ShipName, stored); break;
    case GenDataText::Builder: SetText(ship.Builder, stored); break;
    case GenDataText::JobDescription: SetText(ship.JobDescription, stored); break;
    }
    CommitGenData(changed);
    return true;
}

Single GenDataNumberOf(const TY_Rudder& project, GenDataNumber number)
{
    // Only read: NumberIn names each field once for the read and the store.
    return GenDataNumberIn(const_cast<TY_Rudder&>(project), number);
}

const ValueField& GenDataNumberField(GenDataNumber number)
{
    switch (number) {
    case GenDataNumber::Length: return fields::kLength;
    case GenDataNumber::Draught: return fields::kDraught;
    case GenDataNumber::AhSpeed: return fields::kAheadSpeed;
    case GenDataNumber::AsSpeed: return fields::kAsternSpeed;
    case GenDataNumber::GrHeight: return fields::kGraphicalHeight;
    case GenDataNumber::GrBreadth: return fields::kGraphicalBreadth;
    case GenDataNumber::R2Ahead: return fields::kR2Ahead;
    case GenDataNumber::R2Astern: return fields::kR2Astern;
    case GenDataNumber::AreaHP: return fields::kHornArea;
    }
    return fields::kLength;
}

QString GenDataNumberProblem(GenDataNumber number, Single value, Long ruleSet)
{
    const ValueField& field = GenDataNumberField(number);
    // The test uses the stored unit. Only the limits quoted in the message are converted for a
    // speed.
    if (field.range.Contains(value))
        return QString();
    return OutOfRangeMessage(FieldName(field), IsSpeed(number) ? ShownSpeedRange(ruleSet) : field.range);
}

bool StoreGenDataNumber(GenDataNumber number, Single value)
{
    if (IsRudderNumber(number) && !HoldsRudderData(Project))
        return false;
    // Equality is tested first, so leaving a field untouched raises no complaint even if the
    // project already holds a number outside the limits.
    if (value == GenDataNumberOf(Project, number) ||
        Refused(GenDataNumberProblem(number, value, Project.ShipData.RuleSet)))
        return false;
    TY_Rudder changed = Project;
    // The reference points into the copy, so Project keeps the old value until the commit.
    GenDataNumberIn(changed, number) = value;
    CommitGenData(changed);
    return true;
}

Long GenDataChoiceOf(const TY_Rudder& project, GenDataChoice choice)
{
    const TY_ShipData& ship = project.ShipData;
    const TY_RudderData& rudder = project.RudderData;
    switch (choice) {
    case GenDataChoice::Navigation: return ship.Navigation;
    case GenDataChoice::IceClass: return ship.IceClass;
    // Reduced to 0 or 1, the form in which SetChoice stores it, so the unchanged test in
    // StoreGenDataChoice compares like with like.
    case GenDataChoice::MoreThan36Pax: return ship.MoreThan36Pax != kFalse ? 1 : 0;
    case GenDataChoice::IsRudderData: return ship.IsRudderData != kFalse ? 1 : 0;
    case GenDataChoice::RudderType: return rudder.eRudderType;
    case GenDataChoice::CouplingType: return rudder.eCouplingType;
    case GenDataChoice::Propeller: return rudder.Propeller;
    case GenDataChoice::BladeType: return rudder.eBladType;
    case GenDataChoice::ProfileType: return rudder.eProfilType;
    }
    return 0;
}

const ValueField* GenDataChoiceField(GenDataChoice choice)
{
    switch (choice) {
    case GenDataChoice::Navigation: return &fields::kNavigation;
    case GenDataChoice::IceClass: return &fields::kIceClass;
    case GenDataChoice::RudderType: return &fields::kRudderType;
    case GenDataChoice::CouplingType: return &fields::kCouplingType;
    case GenDataChoice::Propeller: return &fields::kPropellerLocation;
    case GenDataChoice::BladeType: return &fields::kBladeType;
    case GenDataChoice::ProfileType: return &fields::kProfileType;
    // The two yes-or-no choices have no list of allowed values; the null result makes
    // StoreGenDataChoice skip the check.
    case GenDataChoice::MoreThan36Pax:
    case GenDataChoice::IsRudderData: break;
    }
    return nullptr;
}

bool StoreGenDataChoice(GenDataChoice choice, Long value)
{
    if (IsRudderChoice(choice) && !HoldsRudderData(Project))
        return false;
    if (value == GenDataChoiceOf(Project, choice))
        return false;
    const ValueField* field = GenDataChoiceField(choice);
    if (field && Refused(ChoiceProblem(*field, value, Project.ShipData)))
        return false;
    TY_Rudder changed = Project;
    // The coefficients shown for the old profile are copied into the R2 fields in the same undo
    // step. If the old profile showed 1.1 ahead, a change to a profile with typed values starts
    // from 1.1. Both are read from Project, which still has the old profile. The copy is left out
    // when the old profile number is itself out of range.
    if (choice == GenDataChoice::ProfileType && !IsNamedOutOfRange(Project, &Project.RudderData.eProfilType)) {
        changed.RudderData.R2Ahead = ShownR2(Project.RudderData, 1);
        changed.RudderData.R2Astern = ShownR2(Project.RudderData, 2);
    }
    SetChoice(changed, choice, value);
    CommitGenData(changed);
    return true;
}

Integer NozzleMaterialOf(const TY_NozzleData& nozzle, int k)
{
    const auto field = NozzleMaterialField(k);
    // An index outside the table reads as material 0.
    return field != nullptr ? nozzle.*field : 0;
}

QString NozzleNumberProblem(Single value)
{
    // Nozzle numbers have no limits here; only infinities and values that are not a number are
    // refused.
    if (std::isfinite(value))
        return QString();
    return MessageText(Message::kNozzleValueNotANumber);
}

bool StoreNozzleNumber(NozzleNumber number, int k, Single value)
{
    // The index test has to stand before NozzleNumberIn, which would otherwise index the array
    // with any k.
    if (HoldsRudderData(Project) || !IsNozzleIndex(number, k))
        return false;
    TY_Rudder changed = Project;
    Single& field = NozzleNumberIn(changed.NozzleData, number, k);
    // field lies in the copy, which still equals Project at this point, so this compares with the
    // stored value.
    if (field == value || Refused(NozzleNumberProblem(value)))
        return false;
    field = value;
    CommitGenData(changed);
    return true;
}

bool StoreNozzleMaterial(int k, Integer material)
{
    if (HoldsRudderData(Project))
        return false;
    const auto field = NozzleMaterialField(k);
    // The null test must come first, as the member pointer is applied right after it.
    if (field == nullptr || Project.NozzleData.*field == material)
        return false;
    TY_Rudder changed = Project;
    changed.NozzleData.*field = material;
    CommitGenData(changed);
    return true;
}

Single SpeedOfShown(Single shown, Single storedKnots, Long ruleSet)
{
    // Outside the inland rules the box already holds knots.
    if (ruleSet != codes::kInland)
        return shown;
    // The box shows two decimals.
    const Single kmPerKnot = ShownSpeed(1, ruleSet);
    // A difference below half of the last shown decimal is only rounding, so the stored speed is
    // kept. At 1.852 km/h per knot, 10.003 knots is 18.5256 and shows as 18.53; the difference of
    // 0.0044 returns 10.003. Dividing instead would give about 10.0054 and change the speed
    // without an edit.
    if (std::fabs(shown - storedKnots * kmPerKnot) < 0.005f)
        return storedKnots;
    return shown / kmPerKnot;
}

Single InlandXOfRange(Long range, Single heldX)
{
    // Every range but 1 has the lowest x as its fixed value.
    if (range != 1)
        return kLowestInlandX;
    // Range 1 needs an x above the lowest value. A held x inside the limits is kept, while one
    // equal to the lowest value, as range 0 leaves it, becomes 0.31.
    return heldX > kLowestInlandX && heldX <= kHighestInlandX ? heldX : 0.31f;
}

InlandRange InlandRangeOfX(Single typed)
{
    // Exactly the lowest value means range 0, without a warning.
    if (typed == kLowestInlandX)
        return {0, typed};
    // Too small a value is replaced by the lowest x after the warning, so the caller still gets a
    // pair it can store.
    if (typed < kLowestInlandX) {
        WarningBox(MessageText(Message::kInlandRangeBelow));
        return {0, kLowestInlandX};
    }
    // Written as a negation so that a value that is not a number, for which every comparison is
    // false, also lands here and becomes x = 1.
    if (!(typed <= kHighestInlandX)) {
        WarningBox(MessageText(Message::kInlandRangeAbove));
        return {1, 1};
    }
    return {1, typed};
}

bool StoreInlandRange(const InlandRange& inland)
{
    const TY_ShipData& ship = Project.ShipData;
    if (inland.range == ship.INRange && inland.x == ship.INXRange)
        return false;
    // x is checked only when it changes. The range can therefore be corrected while the project
    // still holds an x outside the limits.
    if (inland.x != ship.INXRange && !fields::kInlandX.range.Contains(inland.x)) {
        WarningBox(FieldProblem(fields::kInlandX, inland.x, Project.ShipData));
        return false;
    }
    TY_Rudder changed = Project;
    // Range and x go into the same commit, so one undo brings back the matching pair.
    changed.ShipData.INRange = inland.range;
    changed.ShipData.INXRange = inland.x;
    CommitGenData(changed);
    return true;
}

bool ChooseInlandRange(Long range)
{
    const TY_ShipData& ship = Project.ShipData;
    // When the held range is itself out of limits, only the range is replaced and x stays as it
    // is. Otherwise x is adapted to the new range.
    if (IsNamedOutOfRange(Project, &ship.INRange))
        return StoreInlandRange({range, ship.INXRange});
    return StoreInlandRange({range, InlandXOfRange(range, ship.INXRange)});
}

bool StoreInlandX(Single typed)
{
    const TY_ShipData& ship = Project.ShipData;
    // When the held x is out of limits, the range is kept and the typed x goes straight to the
    // check in StoreInlandRange, which refuses a bad value. InlandRangeOfX would replace such a
    // value and could change the range too.
    if (IsNamedOutOfRange(Project, &ship.INXRange))
        return StoreInlandRange({ship.INRange, typed});
    return StoreInlandRange(InlandRangeOfX(typed));
}

bool ShowsPassengerBox(const TY_ShipData& ship)
{
    return ship.RuleSet == codes::kYachts && ship.ServiceNotation == codes::kCharterYacht;
}

Single ShownR2(const TY_RudderData& rudder, int condition)
{
    // The table coefficient is shown unless the profile takes typed values or the table gives 0;
    // then the stored R2 of the condition is used. Condition 1 is ahead and any other number reads
    // the astern field.
    const Single coefficient = ProfileCoefK2(Integer(rudder.eProfilType), Integer(condition));
    if (HasTypedR2(rudder.eProfilType) || coefficient == 0)
        return condition == 1 ? rudder.R2Ahead : rudder.R2Astern;
    return coefficient;
}
