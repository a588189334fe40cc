// The shapes of the sections that their drawings and picking read: the arc
// coefficients of each profile and its ordinates at both faces of each web
// (ArcCoef, WebFaceY1, WebFaceY2), derived from the nodes, the webs and the
// web thicknesses alone. The project keeps them derived: an edit of a
// section derives it in the edit's undo step (ProfileThicknessAtWebs,
// HornWebCrossings), and an opening derives them all here. Drawings and
// pages only read them.
#pragma once

#include "TY_Rudder.h"

// The shapes of every blade section and every horizontal horn section.
void DeriveSectionShapes(TY_RudderData& rudder);
