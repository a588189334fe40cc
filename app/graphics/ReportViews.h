// The views of the rudder that the data reports print under their tables,
// drawn by the rudder library's page layout (PrintDrawingData) on the
// painter of a printed page.
//
// Every view works on its own copy of the drawing options handed in, so the
// screen's options are the same afterwards, and draws the project as it
// holds it: a section view hands the library a copy of the rudder data with
// the printed section current (a horn section's stock abscissa taken from
// its origin), and draws the section's shape the project derived
// (SectionShapes.h).
#pragma once

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;

enum ReportViewType : Integer {
    kReportBladeView = 2,        // the outline, its nodes and the stiffeners
    kReportStiffeningView = 3,   // the stiffeners and the plates
    kReportBladeSectionView = 4, // one blade section
    kReportHornSectionView = 5,  // one horizontal horn section
    kReportCouplingView = 6,     // the flange coupling seen from above
};

// Where a view goes on a printed page, in the painter's device units.
struct ReportViewPlace {
    QPointF topLeft;  // the view's top-left corner
    QSizeF page;      // the printable area of the page
    QSizeF room;      // what is left of it right of and below topLeft (the
                      // bottom margin excluded): the view never passes it
    QString fontName; // the report's font, for the coupling's labels
    double textScale = 1;  // the fraction of their size the view's texts take
};

// The scale a view is printed at: logical units a metre.
Integer ReportViewScale(ReportViewType type);

// Whether the view is one the drawings do not show (DrawnExtent.h): its
// page then says so in its place. element: as for DrawRudderView.
bool ReportViewTooLarge(const TY_Rudder& project, Integer element, ReportViewType type);

// Draws the view. element: for a blade section its position in the blade's
// section list, for a horn section its position in HornSectH; 0 for the
// other views. The blade views are laid out on the drawing extent of the
// project (its breadth and height), a section on the breadth of the blade
// outline, the coupling on its flange and bolts. Returns false when the
// library drew nothing, as for a view ReportViewTooLarge refuses.
bool DrawRudderView(QPainter& painter, const ReportViewPlace& place, Integer element, const TY_TraceInfo& options,
                    ReportViewType type, const TY_Rudder& project);

// The show flags of each view (each flag -1 or 0).
// Axes, stock axis, node marks and numbers when the outline has nodes; the
// stiffeners when there are some; no plates.
void SetBladeViewFlags(const TY_RudderData& rudder, TY_TraceInfo& options);
// Axes, stock axis and node marks when the outline has nodes; the
// stiffeners; the plates and their numbers when there are some.
void SetStiffeningViewFlags(const TY_RudderData& rudder, TY_TraceInfo& options);
// Axes and stock axis; the nodes of the blade section at the position and
// their numbers when it has nodes, its webs and their numbers when it has
// webs.
void SetSectionViewFlags(const TY_RudderData& rudder, Integer element, TY_TraceInfo& options);
// Axes and stock axis; the webs of HornSectH at the position and their
// numbers when it has webs.
void SetHornSectionViewFlags(const TY_RudderData& rudder, Integer element, TY_TraceInfo& options);
