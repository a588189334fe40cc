/*
 * Reads, checks and stores single values of a pintle in the global Project. A store call drops an
 * edit that changes nothing, refuses a value with a problem, then changes a copy of the pintle and
 * hands it to CommitPintle. The enumerations choose both the member that holds a value and the
 * field description it is checked against, so a new enumerator needs a case in both switches.
 */
#include "kernel/PintleEdits.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "kernel/Pintles.h"
#include "kernel/ProjectCommit.h"

#include <algorithm>

namespace {

const QString kPintleLabel = QStringLiteral("Pintle data changes");

bool IsPintle(int pintle)
{
    // Pintles count from 1, so the size of the table is itself a valid number.
    return pintle >= 1 && pintle <= int(fields::kPintles.size());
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
    // Reached only by a value outside the enumeration; it keeps the returned member pointer valid.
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

// Stores the pintle, changed on a copy, as one undo step.
void CommitPintle(int pintle, const TY_Pintle& changed)
{
    // The change is made on a copy of all the rudder data, so Project still holds the old state
    // when the commit begins.
    TY_RudderData rudder = Project.RudderData;
    rudder.Pintle(pintle) = changed;
    CommitRudderChange(std::move(rudder), kPintleLabel);
}

}  // namespace

Single PintleNumberOf(const TY_Pintle& pintle, PintleNumber number)
{
    // The one-argument PintleNumberField gives the member that holds the number; the two-argument
    // overload gives its description.
    return pintle.*PintleNumberField(number);
}

Long PintleMaterialOf(const TY_Pintle& pintle, PintleMaterial which)
{
    return pintle.*MaterialField(which);
}

const ValueField& PintleNumberField(int pintle, PintleNumber number)
{
    // The clamp keeps the index within 0 to 2, so pintle 0 gets the first description and pintle 5
    // the third. The store functions do not clamp: they refuse such a number.
    const fields::PintleFields& field = fields::kPintles[size_t(std::clamp(pintle, 1, 3) - 1)];
    switch (number) {
    case PintleNumber::dU: return field.dU;
    case PintleNumber::tS: return field.tS;
    case PintleNumber::d0: return field.d0;
    case PintleNumber::dG: return field.dG;
    case PintleNumber::dOuter: return field.dOuter;
    case PintleNumber::hm: return field.hm;
    case PintleNumber::ti: return field.ti;
    case PintleNumber::lc: return field.lc;
    }
    return field.dU;
}

const ValueField& PintleMaterialField(int pintle, PintleMaterial which)
{
    const fields::PintleFields& field = fields::kPintles[size_t(std::clamp(pintle, 1, 3) - 1)];
    switch (which) {
    case PintleMaterial::Pintle: return field.material;
    case PintleMaterial::Bearing: return field.bearingMaterial;
    case PintleMaterial::Gudgeon: return field.gudgeonMaterial;
    }
    return field.material;
}

QString PintleNumberProblem(int pintle, PintleNumber number, Single value)
{
    return FieldProblem(PintleNumberField(pintle, number), value, Project.ShipData, pintle);
}

QString PintleMaterialProblem(int pintle, PintleMaterial which, Long material)
{
    return ChoiceProblem(PintleMaterialField(pintle, which), material, Project.ShipData, pintle);
}

bool StorePintleNumber(int pintle, PintleNumber number, Single value)
{
    if (!IsPintle(pintle))
        return false;
    const TY_Pintle& held = Project.RudderData.Pintle(pintle);
    // With dU 300 and a contact diameter of 280, typing 300 again leaves dU as it is but must
    // still be stored, to bring the contact diameter to 300.
    const bool contactFollows = number == PintleNumber::dU && held.PintleDia != value;
    // The comparison comes before the check, so a value already held is never refused, even one
    // outside the range.
    if ((PintleNumberOf(held, number) == value && !contactFollows) || Refused(PintleNumberProblem(pintle, number, value)))
        return false;
    TY_Pintle changed = Project.RudderData.Pintle(pintle);
    changed.*PintleNumberField(number) = value;
    // Both diameters change in the same copy, so one undo step restores them together.
    if (number == PintleNumber::dU)
        changed.PintleDia = value;
    CommitPintle(pintle, changed);
    return true;
}

bool StorePintleMaterial(int pintle, PintleMaterial which, Long material)
{
    // The range test has to come first, since the comparison already reads the pintle.
    if (!IsPintle(pintle) || PintleMaterialOf(Project.RudderData.Pintle(pintle), which) == material)
        return false;
    if (Refused(PintleMaterialProblem(pintle, which, material)))
        return false;
    TY_Pintle changed = Project.RudderData.Pintle(pintle);
    changed.*MaterialField(which) = material;
    CommitPintle(pintle, changed);
    return true;
}

QStringList PintleFrameTitles(Long rudderType)
{
    // Keeps the count between 0 and the number of pintles described, whatever the code table gives
    // for the type.
    const int count = std::clamp<int>(codes::RudderTypePintleCount(rudderType), 0, int(fields::kPintles.size()));
    QStringList titles = PintleNames(count);
    // PintleNames can give fewer names than there are pintles; empty titles fill the list, so its
    // size still tells how many frames to show.
    while (titles.size() < count)
        titles << QString();
    return titles;
}
