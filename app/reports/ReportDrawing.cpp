#include "ReportDrawing.h"

#include "PageFlow.h"
#include "TextPrimitives.h"

#include "graphics/DrawnExtent.h"
#include "graphics/TraceOptions.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>

namespace {

// The text lines a drawing takes on its page.
constexpr int kDrawingLines = 30;

// The paper the printed drawings are laid out for, upright.
constexpr QPageSize::PageSizeId kDrawingPaper = QPageSize::A4;

// The fraction of their size the drawings' texts take on the printer's
// paper: a drawing shrinks with a printable area smaller than that of the
// drawings' paper with the same margins, and its texts with it; on a
// larger paper they keep their size.
double DrawingTextScale(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size();
    const QSizeF printable = layout.paintRect(QPageLayout::Millimeter).size();
    const QSizeF margins = paper - printable;
    const QSizeF designed = QPageSize(kDrawingPaper).size(QPageSize::Millimeter) - margins;
    return std::min({1.0, printable.width() / designed.width(), printable.height() / designed.height()});
}

}  // namespace

ReportViewPlace DrawingPlace(PrintTarget& target)
{
    const double units = target.DeviceUnitsPerCm();
    const double bottom = target.ScaleHeight() - target.Settings().BottomMargin;
    ReportViewPlace place;
    place.topLeft = target.ToDevice(target.CurrentX, target.CurrentY);
    place.page = QSizeF(target.ScaleWidth() * units, target.ScaleHeight() * units);
    place.room = QSizeF((target.RightEdge() - target.CurrentX) * units, (bottom - target.CurrentY) * units);
    place.fontName = target.FontName();
    place.textScale = DrawingTextScale(target.Printer());
    return place;
}

void DrawViewInReport(PrintTarget& target, Integer element, const TY_TraceInfo& options, ReportViewType type,
                      const TY_Rudder& project)
{
    if (ReportViewTooLarge(project, element, type)) {
        target.Print(ExtentTooLargeNote());
        target.EndLine();
        return;
    }
    const double keptX = target.CurrentX;
    const double keptY = target.CurrentY;
    TY_TraceInfo copy = options;
    StartScreenDrawing(copy);
    DrawRudderView(target.Painter(), DrawingPlace(target), element, copy, type, project);

    RestorePrinterState(target);
    target.CurrentY = keptY + kDrawingLines * target.LineHeight();
    target.CurrentX = keptX;
    target.EndLine();
}

void StartDrawingPage(PrintTarget& target, const QString& heading, double right)
{
    NewPageIfNeeded(target, kForcePageBreak);
    target.EndLine();
    PrintPlainBlockHeading(target, heading, right);
    target.EndLine();
}

void PrintDrawingPage(PrintTarget& target, const QString& heading, double right, Integer element,
                      const TY_TraceInfo& options, ReportViewType type, const TY_Rudder& project)
{
    StartDrawingPage(target, heading, right);
    DrawViewInReport(target, element, options, type, project);
}
