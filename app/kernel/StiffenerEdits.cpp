/*
 * Edits the blade on a copy and commits it whole, so a refusal at any stage just drops the copy.
 * Insert and delete first store the typed values into that copy, which puts typing and list change
 * into one undo step. Only the choice of the current stiffener is written straight into the
 * project.
 */
#include "StiffenerEdits.h"

#include "core/DisplayState.h"
#include "core/GridPaging.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/MessageTexts.h"
#include "kernel/ListElements.h"
#include "kernel/PlateRebuild.h"
#include "kernel/ProjectCommit.h"

#include <cmath>
#include <utility>

namespace {

const QString kStiffenerLabel = QStringLiteral("Stiff data changes");
const QString kStiffenerListLabel = QStringLiteral("Stiff section data changes");
const QString kPlatesLabel = QStringLiteral("EPP data changes");

void TakeValues(TY_Stiffener& stiffener, const StiffenerValues& values)
{
    stiffener.Orientation = values.Orientation;
    stiffener.Position = values.Position;
    stiffener.Angle = values.Angle;
}

// Puts the blade, changed on a copy, in place as one undo step; the cut
// lines and the plates follow it in that step.
void CommitBlade(TY_Blade blade, const QString& label)
{
    TY_RudderData rudder = Project.RudderData;
    rudder.Blade = std::move(blade);
    CommitRudderChange(std::move(rudder), label);
}

// The copy of the blade with the shown stiffener stored, or nothing when it
// has a problem (the user has been told).
std::optional<TY_Blade> BladeWithShownStiffener(const std::optional<StiffenerValues>& shown)
{
    TY_Blade blade = Project.RudderData.Blade;
    const Integer current = blade.CurStiffener;
    // Without shown values, or with no current stiffener to take them, the copy is returned
    // unchanged; that is not a failure.
    if (shown && blade.Stiffeners.InBounds(current)) {
        if (Refused(StiffenerValuesProblem(current, *shown)))
            return std::nullopt;
        TakeValues(blade.Stiffeners(current), *shown);
    }
    return blade;
}

}  // namespace

StiffenerValues StiffenerValuesOf(const TY_Stiffener& stiffener)
{
    return {stiffener.Orientation, stiffener.Position, stiffener.Angle};
}

QString StiffenerValuesProblem(Integer number, const StiffenerValues& values)
{
    const TY_ShipData& ship = Project.ShipData;
    // The checks run in turn and the first problem found is the one returned, so the user is told
    // one at a time.
    QString problem = ChoiceProblem(fields::kStiffenerOrientation, values.Orientation, ship, number);
    if (problem.isEmpty())
        problem = FieldProblem(fields::kStiffenerPosition, values.Position, ship, number);
    if (!problem.isEmpty())
        return problem;
    // Checked for every orientation, because TakeValues stores the angle even where it is not
    // used.
    if (!std::isfinite(values.Angle))
        return MessageText(Message::kValueNotANumber).arg(FieldName(fields::kStiffenerAngle, number));
    // Only an almost vertical stiffener leans; the others keep the angle
    // they hold, unused.
    if (values.Orientation == kAlmostVerticalStiffener)
        return FieldProblem(fields::kStiffenerAngle, values.Angle, ship, number);
    return QString();
}

bool StoreBladeMaterial(Long material, bool platesPage)
{
    // Checked before the comparison below, so a stored material that is outside the list is still
    // reported when it is chosen again.
    if (Refused(ChoiceProblem(fields::kBladeMaterial, material, Project.ShipData)))
        return false;
    if (Project.RudderData.Blade.Contour.iMat == material)
        return false;
    TY_Blade blade = Project.RudderData.Blade;
    blade.Contour.iMat = material;
    CommitBlade(blade, platesPage ? kPlatesLabel : kStiffenerLabel);
    return true;
}

bool StoreStiffener(Integer number, const StiffenerValues& values)
{
    TY_Blade blade = Project.RudderData.Blade;
    // Tested first, so that a number outside the list returns without a message. Values equal to
    // the stored ones are not filtered out here.
    if (!blade.Stiffeners.InBounds(number))
        return false;
    if (Refused(StiffenerValuesProblem(number, values)))
        return false;
    TakeValues(blade.Stiffeners(number), values);
    CommitBlade(std::move(blade), kStiffenerLabel);
    return true;
}

bool InsertStiffener(const std::optional<StiffenerValues>& shown)
{
    std::optional<TY_Blade> blade = BladeWithShownStiffener(shown);
    if (!blade)
        return false;
    // The element to copy must be made current before AddStiffener, which is given only the blade.
    // As the shown values are already stored in it, the copy carries what was typed.
    blade->CurStiffener = Integer(ElementToCopy(blade->CurStiffener, blade->Stiffeners.UBound()));
    if (!AddStiffener(*blade))
        return false;
    CommitBlade(std::move(*blade), kStiffenerListLabel);
    return true;
}

bool DeleteCurrentStiffener(const std::optional<StiffenerValues>& shown)
{
    const TY_Blade& now = Project.RudderData.Blade;
    // Looks at the project before the shown values are checked, so no message about them appears
    // when there is nothing to delete.
    if (!now.Stiffeners.InBounds(now.CurStiffener))
        return false;
    std::optional<TY_Blade> blade = BladeWithShownStiffener(shown);
    // The order matters: DeleteStiffener may only run once the blade is known to exist.
    if (!blade || !DeleteStiffener(*blade))
        return false;
    CommitBlade(std::move(*blade), kStiffenerListLabel);
    return true;
}

void SetCurrentStiffener(Integer stiffener)
{
    // The number is stored without a range check; the edits above test it with InBounds or pass it
    // through ElementToCopy before using it.
    Project.RudderData.Blade.CurStiffener = stiffener;
}
