#include "BladeNodeEdits.h"

#include "core/Globals.h"
#include "core/Messages.h"
#include "kernel/BladePreparation.h"
#include "kernel/ListElements.h"
#include "kernel/PlateRebuild.h"
#include "kernel/ProjectCommit.h"

#include <cmath>
#include <utility>

namespace {

const QString kListLabel = QStringLiteral("Node section data changes");

// Stores the contour, changed on a copy, as one undo step; its extents and
// cut-out levels and the plates follow it in that step.
void StoreContour(TY_BladeContour contour, const QString& label)
{
    TY_RudderData rudder = Project.RudderData;
    rudder.Blade.Contour = std::move(contour);
    CommitRudderChange(std::move(rudder), label);
}

// The copy of the contour with the shown node stored, or nothing when the
// shown node has a problem (the user has been told).
std::optional<TY_BladeContour> ContourWithShownNode(const std::optional<TY_PointUV>& shown)
{
    TY_BladeContour contour = Project.RudderData.Blade.Contour;
    const Integer current = contour.CurNode;
    if (shown && contour.Nodes.InBounds(current)) {
        if (Refused(BladeNodeProblem(current, *shown)))
            return std::nullopt;
        contour.Nodes(current) = *shown;
    }
    return contour;
}

}  // namespace

QString BladeNodeProblem(Integer number, const TY_PointUV& node)
{
    const QString x = FieldProblem(fields::kBladeNodeX, node.u, Project.ShipData, number);
    return x.isEmpty() ? FieldProblem(fields::kBladeNodeZ, node.v, Project.ShipData, number) : x;
}

bool StoreBladeNode(Integer number, const TY_PointUV& node)
{
    TY_BladeContour contour = Project.RudderData.Blade.Contour;
    if (!contour.Nodes.InBounds(number))
        return false;
    if (Refused(BladeNodeProblem(number, node)))
        return false;
    contour.Nodes(number) = node;
    StoreContour(std::move(contour), QStringLiteral("Nodes data changes"));
    return true;
}

bool CanAddBladeNodes(const TY_ShipData& ship)
{
    return ship.GrBreadth <= bounds::kLargestDrawnExtent && ship.GrHeight <= bounds::kLargestDrawnExtent;
}

bool InsertBladeNode(const std::optional<TY_PointUV>& shown)
{
    std::optional<TY_BladeContour> contour = ContourWithShownNode(shown);
    if (!contour || !AddBladeNode(*contour))
        return false;
    StoreContour(std::move(*contour), kListLabel);
    return true;
}

bool DeleteCurrentBladeNode(const std::optional<TY_PointUV>& shown)
{
    if (Project.RudderData.Blade.Contour.CurNode == 0)
        return false;
    std::optional<TY_BladeContour> contour = ContourWithShownNode(shown);
    if (!contour || !DeleteBladeNode(*contour))
        return false;
    StoreContour(std::move(*contour), kListLabel);
    return true;
}

void SetCurrentBladeNode(Integer node)
{
    Project.RudderData.Blade.Contour.CurNode = node;
}
