#include "kernel/DCDataEdits.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"
#include "kernel/DCModelRows.h"
#include "kernel/ProjectCommit.h"

QString DCInputName(const DCInput& input)
{
    switch (input.field) {
    case DCInput::C1: return QStringLiteral("C1");
    case DCInput::C2: return QStringLiteral("C2");
    case DCInput::Length:
        for (const DCModelRow& row : DCModelRows(Project.RudderData.eRudderType))
            if (row.kind == input.kind && !row.lengthName.isEmpty())
                return row.lengthName;
        return QStringLiteral("The length");
    case DCInput::Value: break;
    }
    return DCValueName(Project.RudderData.eRudderType, input.kind);
}

ValueRange DCInputRange(const DCInput& input)
{
    return input.field == DCInput::Value ? DCValueRange(input.kind) : bounds::kMetres;
}

QString DCInputProblem(const DCInput& input, double value)
{
    const ValueRange range = DCInputRange(input);
    if (range.Contains(value))
        return QString();
    return OutOfRangeMessage(DCInputName(input), range);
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
        if (IsStockBeamKind(kind))
            StockBeamOf(dc, kind).Length = value;
        else if (!IsHornValueKind(kind))
            BladeBeamOf(dc, kind).Length = value;
        break;
    case DCInput::Value:
        if (IsHornValueKind(kind)) {
            TY_BeamLink& link = HornValueOf(dc, kind);
            link.Value = value;
            link.idSec = 0;
        } else if (IsStockBeamKind(kind)) {
            TY_BeamStock& beam = StockBeamOf(dc, kind);
            beam.Inertia = value;
            beam.InertiaFromDiam = kFalse;
        } else {
            TY_BeamBlade& beam = BladeBeamOf(dc, kind);
            beam.Inertia = value;
            beam.idSec = 0;
        }
        break;
    }
    CommitDCData(dc);
    return true;
}

void CommitDCData(const TY_DCData& changed)
{
    TY_RudderData rudder = Project.RudderData;
    rudder.DC = changed;
    CommitRudderChange(std::move(rudder), QStringLiteral("Direct Calculation data changes"));
}
