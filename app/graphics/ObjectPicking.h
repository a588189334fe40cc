// Picking on the drawings: which item of the current input object lies
// under a point of the drawing, and the status-panel text that names it.
//
// FindObject reads the project record given, the current input object
// (TraceInfo.CurrentObject) and the page the input form shows; it writes
// only the index. Every search walks its whole list, so among several items
// under the point the one with the highest number is reported.
#pragma once

#include "TY_Rudder.h"

#include <QVariant>
#include <QVariantList>

#include <exception>

// What lies under the point.
enum ObjectKind : Long {
    kNothing = 0,
    kBladeNode = 1,         // node of the blade outline
    kStiffener = 2,
    kPlate = 3,             // reinforcement plate field
    kSectionLevel = 4,      // level of a blade section or horizontal horn section
    kSectionNode = 5,       // node of the current blade section
    kSectionWeb = 6,        // web of the current blade section
    kHornSectionNode = 7,   // node of the current horizontal horn section
    kHornSectionWeb = 8,    // web of the current horizontal horn section
    kFlangeNode = 9,
    kBolt = 10,
};

// How the section window asks (blade and horn sections only): the enlarged
// section, or the section levels on the whole-rudder miniature. The blade
// and coupling drawing asks with neither (0).
enum PickMode : Integer { kPickNone = 0, kPickEnlargedSection = 1, kPickMiniature = 2 };

// The pages of the input forms that decide what is searched: the
// stiffening form's stiffeners and plates pages, the section forms' nodes
// and webs pages.
enum PickPage : Integer { kStiffenersPage = 0, kPlatesPage = 1, kSectionNodesPage = 1, kSectionWebsPage = 2 };

// What a drawing window asks of the input form beside it when the user
// points at the drawing. Input forms implement it (InputForm, through
// GraphWindow::Form); a form whose items are picked on a drawing overrides
// both members.
class PickingForm {
public:
    virtual ~PickingForm() = default;

    // The page the form shows, which decides what the drawing shows and what
    // a pick means (PickPage above); 0 for a form without pages.
    virtual Integer PickPage() const { return 0; }
    // The user picked an item on the drawing, which is now the current one
    // of its list in the project. The form shows it as its current item
    // (turning to the page that lists it, bringing its row into view)
    // without an undo step: the form's GetVisibleCur... member.
    virtual void ShowPickedItem(ObjectKind /*kind*/, Integer /*index*/) {}
};

// The kind of item of the current input object at (x, y) (metres, drawing
// coordinates), with its 1-based number in index. tolerance is the
// half-width of the square around a node that counts as a hit, and the
// half-height of the band around a section level. With the object's list
// empty the result is kNothing and index keeps its value; otherwise index
// is 0 when nothing is hit. Objects without picking (general data, stock,
// direct calculation, pintles) give kNothing. A step that fails is skipped
// (in debug mode with a line in the error list) and the search goes on.
ObjectKind FindObject(const TY_RudderData& rudder, Single x, Single y, Integer& index, Integer pickMode,
                      Single tolerance, Integer page);

// The searches FindObject runs. Each returns its kind and sets index only on
// a hit. Nodes are hit when both distances along u and v are below the
// tolerance; lines (stiffeners, webs) within 0.1 m.

// The last node of a closed outline is the first: it reports 1.
ObjectKind FindBladeNode(const TY_BladeContour& contour, Single x, Single y, Single tolerance, Integer& index);
// A stiffener's cut line from its first to its last cut point.
ObjectKind FindStiffener(const TY_Blade& blade, Single x, Single y, Integer& index);
// The plate whose polygon holds the point (its edges included).
ObjectKind FindReinforcement(const TY_Blade& blade, Single x, Single y, Integer& index);
// A level z with z - tolerance <= y <= z + tolerance.
ObjectKind FindBladeSectionAtZ(const TY_Blade& blade, Single y, Single tolerance, Integer& index);
// The same over the horizontal horn sections; index is the position in HornSectH.
ObjectKind FindHornSectionAtZ(const TY_HornData& horn, Single y, Single tolerance, Integer& index);
ObjectKind FindSectionNode(const TY_BladeSection& section, Single x, Single y, Single tolerance,
                           Integer& index);
// A web as the vertical line through its position between the section's
// ordinates at its faces, mirrored about the centre line.
ObjectKind FindSectionWeb(const TY_BladeSection& section, Single x, Single y, Integer& index);
ObjectKind FindHornSectionNode(const TY_HornSectionH& section, Single x, Single y, Single tolerance,
                               Integer& index);
ObjectKind FindHornSectionWeb(const TY_HornSectionH& section, Single x, Single y, Integer& index);
ObjectKind FindFlangeNode(const TY_Flange& flange, Single x, Single y, Single tolerance, Integer& index);
ObjectKind FindBolt(const TY_Bolts& bolts, Single x, Single y, Single tolerance, Integer& index);

// Names the item under the pointer in the status panel. what is a text
// ("Node ¤ ") or a string id; each "¤" takes the next argument. The number
// 0 clears the name.
void ShowObjectText(const QVariant& what, const QVariantList& args = {});

// The pointer's coordinates over a drawing (m) in the status panel, as
// "#0.00, #0.00".
void ShowPointerPosition(Single x, Single y);

// A failure inside a pointer handler, which goes on with the next step: in
// debug mode one line in the error list with the prefix ("Error: " for a
// click, "Error :" for a move), the error and the handler's name.
void ReportPointerError(const char* prefix, const char* handler, const std::exception& error);
