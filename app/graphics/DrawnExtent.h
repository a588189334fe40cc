// Which projects the drawings show. A drawing lays the rudder out at a
// scale fitted to what it holds: a project that reaches farther from the
// origin than the largest drawn extent (core/ValueBounds.h) would shrink
// the rudder to nothing and run its graduations far beyond the picture.
// Such a view is not drawn, on screen or on paper, whatever else it holds;
// its printed page says so with ExtentTooLargeNote.
#pragma once

#include "graphics/CurveData.h"

#include "TY_Rudder.h"

#include <QString>

// The line a printed page holds in place of a view that is not drawn.
QString ExtentTooLargeNote();

// The views of the whole rudder (blade, stock, stiffening, plates, the
// section window's miniature): the drawing extent (breadth and height),
// the stock axis with its two bearings and the outline's nodes.
bool ExtentTooLarge(const TY_Rudder& project);

// A blade section's view: the breadth of the drawing extent, the stock
// axis, the outline's nodes and the section's nodes and webs (section may
// be null: the view then shows its axes alone).
bool SectionExtentTooLarge(const TY_Rudder& project, const TY_BladeSection* section);

// A horizontal horn section's view: as a blade section's, with the horn
// section's origin, nodes and webs.
bool HornSectionExtentTooLarge(const TY_Rudder& project, const TY_HornSectionH& section);

// The horn sketch of the section window: as the views of the whole rudder,
// with the side of the sketch's view (m), the horn's dimensions and its
// bearings.
bool HornSketchExtentTooLarge(const TY_Rudder& project, Single extent);

// The flange coupling seen from above: the side of its view (m) and the
// flange and bolt nodes it places.
bool CouplingExtentTooLarge(const TY_RudderData& rudder, Single extent);

// The direct-calculation curves and their beam sketch: the height they run
// over (ZLow to ZUp of the state, mm), the stock's bearings and the breadth
// of the blade.
bool CurvesExtentTooLarge(const CurveState& state, const TY_RudderData& rudder);
