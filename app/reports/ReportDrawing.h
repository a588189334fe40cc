// A view of the rudder printed under a data page's heading: the bridge
// between the print position of a report and the views of
// graphics/ReportViews.h.
#pragma once

#include "PrintTarget.h"

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"
#include "graphics/ReportViews.h"

#include <QString>

// Draws the view with its top-left corner at the print position, within
// the page's printable width and above its bottom margin, from a copy of
// the options (the record handed in is not changed). element: as for
// DrawRudderView. Afterwards the painter is back in the report set-up, the
// print position is 30 text lines below where it was, and one line is
// ended. A view the drawings do not show (ReportViewTooLarge) leaves one
// line in its place that says so.
void DrawViewInReport(PrintTarget& target, Integer element, const TY_TraceInfo& options, ReportViewType type,
                      const TY_Rudder& project);

// Where a view goes at the print position: its top-left corner there,
// within the page's printable width and above its bottom margin, its
// texts at the scale of the printer's paper.
ReportViewPlace DrawingPlace(PrintTarget& target);

// A drawing's page begun: a new page, an empty line, the block heading
// ruled to right, an empty line. The heading prints as it stands, as it may
// hold a section's name.
void StartDrawingPage(PrintTarget& target, const QString& heading, double right);

// The view on a page of its own (StartDrawingPage), then the view.
void PrintDrawingPage(PrintTarget& target, const QString& heading, double right, Integer element,
                      const TY_TraceInfo& options, ReportViewType type, const TY_Rudder& project);
