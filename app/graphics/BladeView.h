// The blade and coupling drawing: what it shows for each input object, and
// what the pointer does over it. Without widgets: the window beside the
// stock, blade-geometry, stiffening and coupling forms draws its picture
// with PaintBladeView and hands its pointer events to the two functions
// below.
//
// page is the page the input form shows, for the stiffening form
// kStiffenersPage or kPlatesPage (ObjectPicking.h): it decides whether
// stiffeners or plates are shown, named and picked.
#pragma once

#include "graphics/ObjectPicking.h"

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

class ViewPicture;

// Draws the view of the current input object into the picture: the blade
// with the stock (stock), with its nodes (blade geometry), with its
// stiffeners or plates (stiffening), or the flange coupling seen from
// above (coupling); any other object leaves it blank, and so does a
// project the view does not show (DrawnExtent.h) or whose outline has too
// few nodes. The blade views raise the drawing height to at least 1 m and the
// stiffening view recomputes the stiffeners' cut lines, in the project.
// Returns at once, the picture untouched, while IsFillingControls is set.
// A drawing that fails leaves the picture blank and puts one line in the
// error list.
void PaintBladeView(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options, Integer page);

// The current input object is TraceInfo.CurrentObject, as for FindObject.

// The pointer moved to (x, y) (metres): its coordinates and the name of the
// item under it go to the status panel.
void BladeViewPointerMoved(const TY_RudderData& rudder, Single x, Single y, Integer page);

// The item a click picks, made current in the rudder data.
struct PickedItem {
    ObjectKind kind = kNothing;
    Integer index = 0;
};

// A click at (x, y): the node (blade geometry), the stiffener or the plate
// (stiffening, by the form's page), the flange node or bolt (horizontal
// flange coupling) under the point becomes the current one of its list,
// and the form (when there is one) shows it; a stiffener or a plate is
// drawn again highlighted. Picking a plate ends the highlighting of the
// plate list's selection (in TraceInfo). Anything else picks nothing and
// changes nothing. Returns what was picked.
PickedItem BladeViewClicked(TY_RudderData& rudder, Single x, Single y, PickingForm* form);
