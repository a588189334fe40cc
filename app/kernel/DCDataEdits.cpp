/*
 * Takes a number typed on the direct-calculation form to its place in the project's rudder data.
 * The input is first matched to the field that gives its range; a value that passes is written
 * into a copy of the record, and the copy is committed as part of a complete rudder record. Until
 * that commit the project keeps its old values, which the store step reads to decide whether a
 * section number is cleared.
 */
#include "kernel/DCDataEdits.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "kernel/BoundedValues.h"
#include "kernel/DCModelRows.h"
#include "kernel/ProjectCommit.h"

namespace {

// Whether a value typed over the project's value corrects it: the opening
// names it out of its range.
bool CorrectsHeldValue(const Single& held)
{
    // The value is passed by its address, so the argument must be the field inside Project itself,
    // not the same field in a changed copy.
    return IsNamedOutOfRange(Project, &held);
}

}  // namespace

ValueField DCInputField(const DCInput& input)
{
    const Long rudderType = Project.RudderData.eRudderType;
    switch (input.field) {
    case DCInput::C1: return fields::kC1;
    case DCInput::C2: return fields::kC2;
    case DCInput::Length:
        // Only a row whose length is typed has a length field; without one the value field of the
        // kind is returned below.
        for (const DCModelRow& row : DCModelRows(rudderType))
            if (row.kind == input.kind && row.length == DCLengthSource::Typed)
                return row.lengthField;
        break;
    case DCInput::Value: break;
    }
    return DCValueField(rudderType, input.kind);
}

QString DCInputProblem(const DCInput& input, double value)
{
    return FieldProblem(DCInputField(input), value, Project.ShipData);
}

bool StoreDCInput(const DCInput& input, double typed)
{
    if (Refused(DCInputProblem(input, typed)))
        return false;
    const Single value = Single(typed);
    TY_DCData dc = Project.RudderData.DC;
    const DCLinkKind kind = input.kind;
    switch (input.field) {
    case DCInput::C1: dc.C1 = value; break;
    case DCInput::C2: dc.C2 = value; break;
    case DCInput::Length:
        // A horn value has no length, so such an input leaves the copy as it is.
        if (IsStockBeamKind(kind))
            StockBeamOf(dc, kind).Length = value;
        else if (!IsHornValueKind(kind))
            BladeBeamOf(dc, kind).Length = value;
        break;
    case DCInput::Value:
        if (IsHornValueKind(kind)) {
            TY_BeamLink& link = HornValueOf(dc, kind);
            if (!CorrectsHeldValue(HornValueOf(Project.RudderData.DC, kind).Value))
                link.idSec = 0;
            link.Value = value;
        } else if (IsStockBeamKind(kind)) {
            TY_BeamStock& beam = StockBeamOf(dc, kind);
            beam.Inertia = value;
            beam.InertiaFromDiam = kFalse;
        } else {
            TY_BeamBlade& beam = BladeBeamOf(dc, kind);
            if (!CorrectsHeldValue(BladeBeamOf(Project.RudderData.DC, kind).Inertia))
                beam.idSec = 0;
            beam.Inertia = value;
        }
        break;
    }
    CommitDCData(dc);
    return true;
}

void CommitDCData(const TY_DCData& changed)
{
    // The commit takes a whole rudder record, so everything outside DC is carried over from the
    // project unchanged.
    TY_RudderData rudder = Project.RudderData;
    rudder.DC = changed;
    CommitRudderChange(std::move(rudder), QStringLiteral("Direct Calculation data changes"));
}
