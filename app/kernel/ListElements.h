// Inserting and removing the elements of the project's editable lists: the
// blade contour's nodes, the stiffeners, the nodes and webs of the blade and
// horizontal horn sections, the flange nodes and the bolts.
//
// Every list is a 1-based array (or several arrays of equal length that move
// in step) with a current index kept beside it in its record: 0 exactly when
// the list is empty, otherwise 1 to the count. The routines change only the
// list and its current index; the caller records the undo step before, and
// refreshes and redraws after.
//
// Add: on an empty list, one element with every field zero becomes element
// 1 and current. Otherwise a copy of the current element is inserted before
// it and the current index moves on by one, to the element that was
// current: the list holds the two equal elements side by side, the second
// current.
//
// Delete: the current element goes; the current index stays and so names
// the element that followed, or becomes the new count when the last element
// went (0 when the list is now empty). On an empty list it becomes 0.
//
// Each routine changes everything or nothing: an array that cannot be
// resized, or a list whose arrays do not hold the elements it needs (a
// damaged project), leaves the list and its index as they were, the utility
// library having told the user why, and the result is false. So is an add
// to a list whose current index names none of its elements.
#pragma once

#include "TY_Rudder.h"

// A list of points: the blade contour's nodes, the flange's nodes, the
// curves of a vertical horn section.
bool AddPoint(ZArray<TY_PointUV>& points, Integer& current);
bool DeletePoint(ZArray<TY_PointUV>& points, Integer& current);

// The blade contour's nodes, current node CurNode. The derived fields of
// the contour (extents, cut-out levels) are left for the caller.
bool AddBladeNode(TY_BladeContour& contour);
bool DeleteBladeNode(TY_BladeContour& contour);

// The blade's stiffeners, current CurStiffener. The copy a stiffener gets
// takes its orientation, position and angle; its cut line follows when the
// change is committed (ProjectRecompute.h).
bool AddStiffener(TY_Blade& blade);
bool DeleteStiffener(TY_Blade& blade);

// The nodes of a blade section, current CurNode, with the segment arrays
// Thick and Sym (segment k runs from node k to node k + 1).
//
// Adding a node at node c > 1 also copies the segment that ends at node c,
// so the segments either side of the new zero-length one keep the values
// of that segment. Adding at node 1 inserts a zero-length first segment of
// thickness 0, not symmetric (the segment arrays get their first entry if
// they had none). Adding to a section without nodes makes node (0, 0) and
// leaves the segment arrays alone.
//
// Deleting node c also deletes the segment that ends there (the first one
// for node 1), so the segment that started at node c now starts at the node
// before; when one node or none is left, the segment arrays stay as they
// are.
bool AddSectionNode(TY_BladeSection& section);
bool DeleteSectionNode(TY_BladeSection& section);

// The webs of a blade section, current CurWeb: WebPos, WebThick and
// WebHole. The face ordinates are computed and follow at the next run.
bool AddSectionWeb(TY_BladeSection& section);
bool DeleteSectionWeb(TY_BladeSection& section);

// The nodes of a horizontal horn section, current CurNode, with the segment
// thicknesses Thick, as for a blade section.
bool AddHornSectionNode(TY_HornSectionH& section);
bool DeleteHornSectionNode(TY_HornSectionH& section);

// The webs of a horizontal horn section, current CurWeb: WebPos and
// WebThick.
bool AddHornSectionWeb(TY_HornSectionH& section);
bool DeleteHornSectionWeb(TY_HornSectionH& section);

// The flange's nodes, current CurFlangeNode.
bool AddFlangeNode(TY_Flange& flange);
bool DeleteFlangeNode(TY_Flange& flange);

// The bolts of the flange, current CurBolt of its bolt record: Nodexy,
// NodeRT and PolarCoordinates. BoltsNb is the coupling form's to keep.
bool AddBolt(TY_Flange& flange);
bool DeleteBolt(TY_Flange& flange);
