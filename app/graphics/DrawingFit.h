// Fitting the drawings into their pictures.
//
// Every view is drawn in metres. Before drawing, a picture gets a world
// window that holds the object with a margin and has equal scales on both
// axes (the equal-aspect rule: the window is widened about its centre along
// x or y until its proportions are the picture's). The window is applied
// twice: as the picture's user coordinate system, so that the pointer reads
// in metres, and as the mapping of the painter drawing on the picture, at
// 200 logical units per metre. A window that would be degenerate (a picture
// without size, an object without extent) applies nothing: the picture
// keeps its coordinate system and mapping.
#pragma once

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

class ViewPicture;

// The window of a whole-rudder picture: the stock axis at 65 % of the
// breadth (at least 1 m) from the left; in height the blade and the two
// stock bearings with a margin of DrawingUnit × picture height / 40 for
// "PIC_Rudder", whose window measures it in pixels, or / 150 for the
// miniature "PIC_Rudd_Mini" of the section window, which measures it in
// twips; the miniature's top also reaches the drawing height. windowWidth and windowHeight get the world
// size shown before the aspect step. Any other picture gets no window.
// True when a window was applied.
bool ComputeDrawingWindow(ViewPicture& picture, Single breadth, Single height, Single& windowWidth,
                          Single& windowHeight, Single zMid1, Single zMid2, Single zTopBlade,
                          Single zBottomBlade, Single x, const TY_TraceInfo& options);

// ComputeDrawingWindow with the stock bearings, the blade's extents and the
// stock axis of the project.
bool FitDrawingToPicture(ViewPicture& picture, const TY_TraceInfo& options, const TY_Rudder& project,
                         Single breadth, Single height, Single& windowWidth, Single& windowHeight);

// A square window of side extent (at least 0.1 m) about the origin: the
// flange coupling seen from above. width and height are the picture's.
bool FitSectionToPicture(ViewPicture& picture, Single extent, Single width, Single height);

// The window of an enlarged blade or horn section, whose origin is the stock
// axis: at least -1 to 1 m both ways, widened with a margin to the stock
// abscissa x and the section's largest u, smallest u and largest v. The
// margins are DrawingUnit × width / 600 at the sides and DrawingUnit ×
// height / 400 above and below, with the picture's width and height in
// twips, as the section window measures them.
bool FitHornSectionToPicture(ViewPicture& picture, Single x, Single width, Single height, Single maxU,
                             Single minU, Single maxV, const TY_TraceInfo& options);

// The world window (left, top)-(right, bottom), whose size counts as
// viewWidth by viewHeight metres, widened by the equal-aspect rule to the
// picture's proportions and applied. Nothing is applied, and the result is
// false, when a scale on the picture would be near zero.
bool FitWindowToPicture(ViewPicture& picture, Single left, Single top, Single right, Single bottom,
                        Single viewWidth, Single viewHeight);

// Maps the painter of a drawing just begun (a white picture) onto the
// picture's present user coordinate system: the first step of every drawing.
void SyncScaleWindow(ViewPicture& picture);

// The blade traced into the picture by the rudder library (TraceBlade),
// reported as Traced reports it. Where the library drew it on a wider
// window, to leave its callout room, the picture takes that window, so that
// the pointer maps onto the blade as drawn.
QString TraceBladeInto(ViewPicture& picture, const TY_RudderData& rudder, Single width, Single height,
                       TY_TraceInfo& options);

// The side of the flange-coupling view (m): from the flange (its diameter,
// or its contour) and the bolts (the bolt circle, or the bolt centres),
// 2 when neither gives one. Only while the coupling is the current object
// or Print Data runs, and not for a cone coupling or a continuous stock:
// otherwise extent is left as it was.
void FlangeViewExtent(const TY_RudderData& rudder, const TY_TraceInfo& options, Single& extent);
