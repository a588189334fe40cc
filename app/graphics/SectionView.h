// The section drawings: what the section window beside the blade-section and
// horn-section forms shows, and what the pointer does over it. Without
// widgets: the window (FM_Graph_Type2) draws its two pictures with
// PaintSectionMaxi and PaintSectionMini and hands its pointer events to the
// functions below; the printed drawings use the section-view routines.
//
// The enlarged picture ("PIC_Rudd_Maxi") shows the current section around
// the stock axis with its nodes and webs. The small picture
// ("PIC_Rudd_Mini") shows the whole rudder with the levels of the blade
// sections, or the horn's dimension sketch with the levels of the
// horizontal horn sections.
//
// The current input object is TraceInfo.CurrentObject, as for FindObject.
#pragma once

#include "graphics/BladeView.h"
#include "graphics/ObjectPicking.h"

#include "HornSectionNumbers.h"
#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

class ViewPicture;

// What a section view shows: a blade section or a horizontal horn section.
enum SectionViewKind : Integer { kBladeSectionView = 5, kHornSectionView = 6 };

// ---- Section-view routines

// The extent (m) of the enlarged section view: 3 for a blade narrower than
// 1.3 m, else 1.02 times its breadth; for a horn section the breadth itself
// from 1 m up, else 3. Without a blade outline (fewer than 3 nodes) the
// error list is cleared and given a warning, and the extent is the drawing
// breadth (3 when that is 0).
Single SectionViewExtent(const ZArray<TY_PointUV>& contour, Single breadth, Integer kind);

// The extent (m) of the horn sketch: 1.2 times the horn's d, 2 when d is 0.
// Without a blade outline the error list gets the warning as above.
Single MiniViewExtent(Single d, const ZArray<TY_PointUV>& contour, Single drawingHeight);

// Turns on the section's nodes and webs with their numbers, when it has
// them. The shape it is drawn with (the arcs and the ordinates at the web
// faces) is the project's own (SectionShapes.h). A null section of the kind
// does nothing.
void PrepareSectionView(const TY_BladeSection* bladeSection, const TY_HornSectionH* hornSection,
                        TY_TraceInfo& options, Integer kind);

// Fits the enlarged picture to the current section (the blade section when
// the options show blade levels, the horizontal horn section when they show
// horn nodes) and the stock axis. A current section index of 0 reads as 1.
void ScalePictureMaxi(ViewPicture& picture, const TY_RudderData& rudder, const TY_TraceInfo& options);

// ScalePictureMaxi, then the current section drawn by the rudder library at
// the extent; an empty text when it drew, else what failed.
QString DrawSectionView(ViewPicture& picture, const TY_RudderData& rudder, Single extent, TY_TraceInfo& options);

// The world window of the horn sketch before the equal-aspect step: the
// extent E with the drawing unit c gives (-(1 + c) E / 2, (1 + c) E) at
// the top left and ((1 + c) E / 2, -k c E) at the bottom right, k = 3 with
// room for the dimension lines below, else 2.
struct ViewWindow {
    Single left = 0;
    Single top = 0;
    Single right = 0;
    Single bottom = 0;
};
ViewWindow MiniSketchWindow(Single extent, Single unit, bool roomBelow);

// Fits the small picture to the horn sketch (MiniSketchWindow, widened
// about its centre to the picture's proportions). viewWidth and viewHeight
// get the sketch's size before the widening, at least 1 m each, as the
// drawing of the rudder is told it. A picture without size keeps its
// window; the result is false then.
bool ScalePictureMini(ViewPicture& picture, Single extent, const TY_TraceInfo& options, bool roomBelow,
                      Single& viewWidth, Single& viewHeight);

// ---- The section window's pictures

// Draw the view of the current input object (blade section or horn section)
// into the picture; any other object leaves it blank. Return at once, the
// picture untouched, while IsFillingControls is set. The enlarged picture
// shows the current section, the first while none is current; a horn
// section is drawn about its own origin. Drawing changes nothing in the
// project. A drawing that fails leaves the picture blank and puts one line
// in the error list.
void PaintSectionMaxi(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options);
void PaintSectionMini(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options);

// What the window tells in the status panel besides its drawing: for the
// horn-section object whose current section is a vertical one, that it
// has no level to highlight on the horn sketch ("S 3 is a vertical
// section: no level to show"); empty otherwise. Short, so that the panel
// shows it whole.
QString SectionViewNote(const TY_RudderData& rudder, Long object);

// Which picture of the section window the pointer is over.
enum class SectionPicture { Maxi, Mini };

// Both read the project as the pictures show it: while no section of the
// object's list is current, the one shown (the first) is made current
// first, without an undo step.
//
// The pointer moved to (x, y) (metres): its coordinates and the item under
// it go to the status panel: "Node ¤ " or "Web ¤ " on the enlarged
// picture, the name of the section whose level it is on the small one.
void SectionViewPointerMoved(TY_RudderData& rudder, SectionPicture picture, Single x, Single y, Integer page);

// A click at (x, y): on the enlarged picture a node or web of the current
// section (by the form's page), on the small picture a section level,
// becomes current in the rudder data; the form (when there is one) shows it
// and the drawing is made again. A horn-section level is made current as
// its entry in the horn's section list, which is also the index handed to
// the form. Anything else picks nothing. Returns what was picked.
PickedItem SectionViewClicked(TY_RudderData& rudder, SectionPicture picture, Single x, Single y,
                              PickingForm* form);
