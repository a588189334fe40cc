// What an edit of the blade geometry form does to the project: a node's
// coordinates stored, a node inserted after the current one or the current
// one deleted, each as one undo step recorded before the change. After
// every change the contour's extents and the levels where the stock axis
// crosses it follow the nodes (silently: a contour that does not cross the
// axis as the rudder type requires simply gets no cut-out levels), and so do
// the plates, within the same step (CommitBladeGeometry): plate data the
// change drops are told at once, and one Undo gives back the nodes and the
// plates together. While the contour is open the plates wait for it.
#pragma once

#include "TY_Rudder.h"
#include "core/BladeFields.h"

#include <QString>

#include <optional>

// Why the node cannot be stored as node `number`, empty when it can: a
// coordinate that is not a number (an empty cell gives NaN) or lies outside
// the range a data file accepts.
QString BladeNodeProblem(Integer number, const TY_PointUV& node);

// Stores node `number` (1 to the count) as the undo step "Nodes data
// changes". A node with a problem is refused with a message, the project
// untouched; the result is false then.
bool StoreBladeNode(Integer number, const TY_PointUV& node);

// Nodes may be added only while the drawing extent is at most 500 m either
// way, the largest blade the drawing shows.
bool CanAddBladeNodes(const TY_ShipData& ship);

// Insert After and Delete, as the undo step "Node section data changes".
// shown is the current node as its row shows it, with what is typed there
// and not yet committed; it is stored first, in the same step, so that
// Undo brings back the list as it was before the typing. A shown node with
// a problem refuses the whole step, as does a list that cannot be changed.
//
// Insert adds a copy of the current node after it and makes the copy
// current (the first node, at 0, 0, when there are none). Delete removes
// the current node; the next one becomes current (the last one when the
// last went), and does nothing without a current node.
bool InsertBladeNode(const std::optional<TY_PointUV>& shown);
bool DeleteCurrentBladeNode(const std::optional<TY_PointUV>& shown);

// Makes the node current (0 for none); not an edit, no undo step.
void SetCurrentBladeNode(Integer node);
