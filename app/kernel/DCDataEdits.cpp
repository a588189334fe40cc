#include "kernel/DCDataEdits.h"

#include "core/DisplayState.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/ValueBounds.h"
#include "kernel/DCModelRows.h"

#include <cfloat>
#include <cmath>

QString DCInputProblem(const DCInput& input, Single value)
{
    if (!std::isfinite(value) || value < 0)
        return QStringLiteral("The direct-calculation data must be numbers of 0 or more.");
    if (input.field == DCInput::Value)
        return value <= FLT_MAX ? QString() : QStringLiteral("The value is too large.");
    if (!bounds::kMetres.Contains(value))
        return QStringLiteral("A length of the direct calculation must lie within %1.").arg(bounds::kMetres.Text());
    return QString();
}

bool StoreDCInput(const DCInput& input, Single value)
{
    const QString problem = DCInputProblem(input, value);
    if (!problem.isEmpty()) {
        WarningBox(problem);
        return false;
    }
    DataChanged(QStringLiteral("Direct Calculation data changes"));
    TY_DCData& dc = Project.RudderData.DC;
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
    return true;
}
