/*
 * Reads and changes the current plate, the plate selection and the reinforcement values of the
 * global Project's blade. An edit starts from EditedPlates, which takes the plate numbers from the
 * selection or the current plate; StorePlateInputs then checks the inputs, changes a copy of the
 * plates and commits it as one step. The current plate is written in place, without a commit.
 * Selection and current plate can outlast the plates they were made for, so numbers pass
 * ValidElement before they index a plate.
 */
#include "PlateEdits.h"

#include "core/DisplayState.h"
#include "core/GridPaging.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "kernel/BladePreparation.h"
#include "kernel/PlateRebuild.h"
#include "kernel/PolygonTools.h"
#include "kernel/ProjectCommit.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Plate values closer than this count as equal when several are shown.
constexpr Single kSameValueTolerance = 0.001f;

// The value given for the selected plates, named without a plate's number.
template <class T>
QString GivenProblem(const ValueField& field, const std::optional<T>& value)
{
    return value ? FieldProblem(field, double(*value), Project.ShipData) : QString();
}

// The value of the plates' field that they share, as the first has it.
template <class T>
std::optional<T> Common(const ZArray<TY_Plate>& plates, const std::vector<Integer>& numbers,
                        const std::function<T(const TY_Plate&)>& field)
{
    if (numbers.empty())
        return std::nullopt;
    if (numbers.size() == 1)
        return field(plates(numbers.front()));
    ZArray<Single> values;
    values.ReDim(1, int32_t(numbers.size()));
    // Reinforcement types are compared as Single too: small whole numbers are exact there and at
    // least 1 apart, so the tolerance never merges two types.
    for (size_t k = 0; k < numbers.size(); ++k)
        values(int32_t(k) + 1) = Single(field(plates(numbers[k])));
    // Neighbours are compared, not the extremes: 10, 10.0008 and 10.0016 count as shared, and the
    // first plate's 10 is shown.
    if (!AreValuesEqual(values, kSameValueTolerance))
        return std::nullopt;
    return field(plates(numbers.front()));
}

template <class T>
void TakeIfGiven(T& field, const std::optional<T>& value)
{
    if (value)
        field = *value;
}

}  // namespace

PlateInputs PlateInputsOf(const TY_Plate& plate)
{
    return {plate.Thick1, plate.ReinfType1, plate.Thick2, plate.ReinfType2};
}

QString PlateInputsProblem(const PlateInputs& inputs)
{
    const auto& first = fields::kReinforcements[0];
    const auto& second = fields::kReinforcements[1];
    for (const QString& problem :
         {GivenProblem(first.thickness, inputs.Thick1), GivenProblem(first.type, inputs.ReinfType1),
          GivenProblem(second.thickness, inputs.Thick2), GivenProblem(second.type, inputs.ReinfType2)})
        if (!problem.isEmpty())
            return problem;
    return QString();
}

void OpenPlatesPage()
{
    RebuildProjectPlates();
    TY_Blade& blade = Project.RudderData.Blade;
    // Decided after the rebuild, which may change whether there are plates at all.
    blade.CurPlate = blade.Plates.IsDim() ? 1 : 0;
}

void SetPlateSelection(TY_DrawingStyle& style, const std::vector<Integer>& selected, Integer plateCount)
{
    std::vector<Integer> numbers;
    for (const Integer n : selected)
        if (ValidElement(n, plateCount) != 0)
            numbers.push_back(n);
    // Sorting must come first, as std::unique drops only adjacent duplicates: with 5 plates, 4, 2,
    // 9, 4 becomes 2, 4.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    style.SelectedPlates.Erase();
    if (!numbers.empty()) {
        style.SelectedPlates.ReDim(1, int32_t(numbers.size()));
        std::copy(numbers.begin(), numbers.end(), style.SelectedPlates.begin());
    }
    // Counted after duplicates and invalid numbers are gone: 3, 3 leaves one plate, so the flag is
    // off and edits go to CurPlate, not to plate 3.
    style.UseSelection = ToBoolean(numbers.size() > 1);
}

void ClearPlateSelection(TY_DrawingStyle& style)
{
    SetPlateSelection(style, {}, 0);
}

std::vector<Integer> EditedPlates(const TY_Blade& blade, const TY_DrawingStyle& style)
{
    const Integer count = Integer(blade.Plates.UBound());
    std::vector<Integer> plates;
    if (style.UseSelection) {
        // With 4 plates, a selection of 2 and 6 yields plate 2 alone. When no number is valid the
        // result is empty; it does not fall back to the current plate.
        for (const Integer n : style.SelectedPlates)
            if (ValidElement(n, count) != 0)
                plates.push_back(n);
    } else if (ValidElement(blade.CurPlate, count) != 0) {
        plates.push_back(blade.CurPlate);
    }
    return plates;
}

PlateInputs CommonPlateInputs(const ZArray<TY_Plate>& plates, const std::vector<Integer>& numbers)
{
    // Common indexes the plates unchecked, so invalid numbers must go before it runs.
    std::vector<Integer> valid;
    for (const Integer n : numbers)
        if (ValidElement(n, plates.UBound()) != 0)
            valid.push_back(n);
    PlateInputs shown;
    shown.Thick1 = Common<Single>(plates, valid, [](const TY_Plate& p) { return p.Thick1; });
    shown.ReinfType1 = Common<Long>(plates, valid, [](const TY_Plate& p) { return p.ReinfType1; });
    shown.Thick2 = Common<Single>(plates, valid, [](const TY_Plate& p) { return p.Thick2; });
    shown.ReinfType2 = Common<Long>(plates, valid, [](const TY_Plate& p) { return p.ReinfType2; });
    return shown;
}

bool StorePlateInputs(const PlateInputs& inputs)
{
    if (Refused(PlateInputsProblem(inputs)))
        return false;
    TY_Blade& blade = Project.RudderData.Blade;
    // Edited as a copy, so that the old plates remain for the comparison below and Project is
    // unchanged until the commit.
    ZArray<TY_Plate> plates = blade.Plates;
    for (const Integer n : EditedPlates(blade, TraceInfo.Style)) {
        TY_Plate& plate = plates(n);
        TakeIfGiven(plate.Thick1, inputs.Thick1);
        TakeIfGiven(plate.ReinfType1, inputs.ReinfType1);
        TakeIfGiven(plate.Thick2, inputs.Thick2);
        TakeIfGiven(plate.ReinfType2, inputs.ReinfType2);
    }
    // Also equal when there was no plate to edit; returning here keeps an empty step out of the
    // undo history.
    if (plates == blade.Plates)
        return false;
    TY_RudderData rudder = Project.RudderData;
    rudder.Blade.Plates = std::move(plates);
    CommitRudderChange(std::move(rudder), QStringLiteral("EPP data changes"));
    return true;
}

void SetCurrentPlate(Integer k)
{
    TY_Blade& blade = Project.RudderData.Blade;
    blade.CurPlate = Integer(ValidElement(k, blade.Plates.UBound()));
}

PlateSteps PlateStepsOf(const TY_Blade& blade, const TY_DrawingStyle& style)
{
    if (style.UseSelection)
        return {};
    const int count = blade.Plates.UBound();
    const int current = ValidElement(blade.CurPlate, count);
    // Of 3 plates, plate 1 allows only next and plate 3 only previous. The test for at least 1
    // matters when no plate is current: 0 < 3 alone would allow next.
    return {current > 1, current >= 1 && current < count};
}
