#include "graphics/ReportViews.h"

#include "graphics/DrawingFit.h"
#include "graphics/DrawnExtent.h"
#include "graphics/SectionView.h"
#include "graphics/TraceOptions.h"

#include "core/DisplayState.h"
#include "core/Dll_Rudder.h"
#include "core/DrawingDefaults.h"
#include "core/InputObjects.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The drawing types of the library's page layout.
enum DrawingType : Long {
    kBladeDrawing = 2,
    kBladeSectionDrawing = 4,
    kHornSectionDrawing = 5,
    kCouplingDrawing = 6,
};

// Logical units a metre: the blade views and the coupling at twice the
// screen's scale, the sections at four times.
constexpr Integer kBladeScale = 400;
constexpr Integer kSectionScale = 800;
constexpr Integer kCouplingScale = 400;
constexpr Integer kLabelSize = 40;
constexpr Integer kPrintLabelSize = 70;
constexpr Single kSectionUnit = 0.1f;

// The page layout turns the drawing unit into a margin of so many device
// units: a twelfth of the screen's unit gives the margin of the screen on a
// printer of 600 dpi, and the unit is scaled with the resolution so that
// the margin is the same on paper on any printer.
constexpr Single kPrintUnitDivisor = 12;
constexpr double kReferenceDpi = 600;
// The coupling's labels in the report font, enlarged.
constexpr double kCouplingTextFactor = 1.8;

// Colour entries: stiffeners and levels take the dimension lines' colour,
// bolts that of entry 10.
constexpr int kStiffenerColour = 6;
constexpr int kDimensionColour = 8;
constexpr int kBoltColour = 3;
constexpr int kBoltSourceColour = 10;

Boolean HasNodes(const TY_RudderData& rudder)
{
    return ToBoolean(rudder.Blade.Contour.Nodes.IsDim());
}

// The options every printed view starts from: the default style in the
// printing colours, labels of 70, texts at the place's scale, the outline
// shown.
TY_TraceInfo PrintOptions(const TY_TraceInfo& options, double dpi, double textScale)
{
    TY_TraceInfo r = options;
    InitDrawingStyle(r.Style);
    InitDrawingColors(r, kFalse);
    ZArray<Long>& colours = r.Colours.First;
    colours(kStiffenerColour) = colours(kDimensionColour);
    colours(kBoltColour) = colours(kBoltSourceColour);
    r.Style.LabelSize = kPrintLabelSize;
    r.Style.ForPrinter = kTrue;
    r.Style.TextScale = Single(textScale);
    r.ShowOutline = kTrue;
    r.Style.DrawingUnit = Single(options.Style.DrawingUnit / kPrintUnitDivisor * kReferenceDpi / dpi);
    return r;
}

// The side of the printed coupling view (m), as the view computes it.
Single PrintedCouplingExtent(const TY_RudderData& rudder)
{
    TY_TraceInfo options;
    options.CurrentObject = kCouplingObject;
    Single extent = 0;
    FlangeViewExtent(rudder, options, extent);
    return extent;
}

Long Rounded(double value)
{
    return Long(std::lround(value));
}

// The library's page layout of one view at the painter's viewport origin.
bool PrintView(QPainter& painter, const ReportViewPlace& place, const TY_RudderData& rudder, TY_TraceInfo& r,
               Single size1, Single size2, QSizeF area, Long drawingType)
{
    painter.save();
    // Whatever a kept value places far off, the view stays in its room.
    painter.setClipRect(QRectF(place.topLeft, place.room), Qt::IntersectClip);
    painter.setViewport(QRect(place.topLeft.toPoint(), painter.viewport().size()));
    // The layout draws no title block.
    const TitleBlock title;
    const Long drawn = dll::PrintDrawingData(&painter, &rudder, &r, &title, 0, 0, size1, size2,
                                             Rounded(area.width()), Rounded(area.height()), drawingType);
    painter.restore();
    return drawn != 0;
}

bool DrawBladeView(QPainter& painter, const ReportViewPlace& place, TY_TraceInfo& r, ReportViewType type,
                   const TY_Rudder& project, QSizeF area)
{
    const TY_RudderData& rudder = project.RudderData;
    InitTraceInfo(r, r.Style.DrawingUnit, kBladeScale, kLabelSize, kTrue, kTrue, kTrue, kTrue);
    if (type == kReportBladeView)
        SetBladeViewFlags(rudder, r);
    else
        SetStiffeningViewFlags(rudder, r);
    r.Style.ShowGraduations = kTrue;
    return PrintView(painter, place, rudder, r, project.ShipData.GrBreadth, DrawingHeight(project.ShipData), area,
                     kBladeDrawing);
}

// The library draws the current section of the rudder data it is handed,
// about the stock axis: a section view hands it the printed section alone,
// made current, not a copy of the whole rudder.
TY_RudderData PrintedBladeSection(const TY_RudderData& rudder, Integer element)
{
    TY_RudderData printed;
    printed.X = rudder.X;
    printed.Blade.Sections.ReDim(1, 1);
    printed.Blade.Sections(1) = rudder.Blade.Sections(element);
    printed.Blade.CurSection = 1;
    return printed;
}

// A horn section is drawn about its own origin: the stock axis stands at
// its abscissa from there.
TY_RudderData PrintedHornSection(const TY_RudderData& rudder, Integer element)
{
    const TY_HornSectionH& section = rudder.Horn.HornSectH(element);
    TY_RudderData printed;
    printed.X = rudder.X - section.XOrigin;
    printed.Horn.HornSectH.ReDim(1, 1);
    printed.Horn.HornSectH(1) = section;
    printed.Horn.SectionIndex.ReDim(1, 1);
    printed.Horn.SectionIndex(1) = TY_HornSectionRef{1, kTrue};
    printed.Horn.CurHornSection = 1;
    return printed;
}

bool DrawBladeSectionView(QPainter& painter, const ReportViewPlace& place, Integer element, TY_TraceInfo& r,
                          const TY_Rudder& project, QSizeF area)
{
    const TY_RudderData& rudder = project.RudderData;
    if (!rudder.Blade.Sections.InBounds(element))
        return false;
    InitTraceInfo(r, kSectionUnit, kSectionScale, kLabelSize, kTrue, kTrue, kTrue, kTrue);
    const Single extent =
        SectionViewExtent(rudder.Blade.Contour.Nodes, project.ShipData.GrBreadth, kBladeSectionView);
    PrepareSectionView(&rudder.Blade.Sections(element), nullptr, r, kBladeSectionView);
    r.Style.ShowGraduations = kTrue;
    SetSectionViewFlags(rudder, element, r);
    return PrintView(painter, place, PrintedBladeSection(rudder, element), r, extent, DrawingHeight(project.ShipData),
                     area, kBladeSectionDrawing);
}

bool DrawHornSectionView(QPainter& painter, const ReportViewPlace& place, Integer element, TY_TraceInfo& r,
                         const TY_Rudder& project, QSizeF area)
{
    const TY_RudderData& rudder = project.RudderData;
    const TY_HornData& horn = rudder.Horn;
    if (!horn.HornSectH.InBounds(element))
        return false;
    InitTraceInfo(r, kSectionUnit, kSectionScale, kLabelSize, kTrue, kTrue, kTrue, kTrue);
    const Single extent =
        SectionViewExtent(rudder.Blade.Contour.Nodes, project.ShipData.GrBreadth, kHornSectionView);
    PrepareSectionView(nullptr, &horn.HornSectH(element), r, kHornSectionView);
    r.Style.ShowGraduations = kTrue;
    SetHornSectionViewFlags(rudder, element, r);
    return PrintView(painter, place, PrintedHornSection(rudder, element), r, extent, DrawingHeight(project.ShipData),
                     area, kHornSectionDrawing);
}

bool DrawCouplingView(QPainter& painter, const ReportViewPlace& place, const TY_TraceInfo& options,
                      TY_TraceInfo& r, const TY_Rudder& project, QSizeF area)
{
    const TY_RudderData& rudder = project.RudderData;
    // Drawn as the coupling's own view, whatever object the screen shows.
    r.CurrentObject = kCouplingObject;
    r.Style.DrawingScale = kCouplingScale;
    r.Style.ShowGraduations = kTrue;
    r.ShowAxes = kTrue;
    r.ShowFlangeNodes = r.ShowFlangeNodeNumbers = r.ShowBolts = r.ShowBoltNumbers = kTrue;
    SetText(r.Style.FontFace, place.fontName.toStdU16String());
    r.Style.TextSize1 = Integer(std::lround(options.Style.TextSize1 * kCouplingTextFactor));
    r.Style.TextSize2 = Integer(std::lround(options.Style.TextSize2 * kCouplingTextFactor));
    Single extent = 0;
    FlangeViewExtent(rudder, r, extent);
    return PrintView(painter, place, rudder, r, extent, DrawingHeight(project.ShipData), area, kCouplingDrawing);
}

}  // namespace

Integer ReportViewScale(ReportViewType type)
{
    switch (type) {
    case kReportBladeSectionView:
    case kReportHornSectionView:
        return kSectionScale;
    case kReportCouplingView:
        return kCouplingScale;
    default:
        return kBladeScale;
    }
}

bool ReportViewTooLarge(const TY_Rudder& project, Integer element, ReportViewType type)
{
    const TY_RudderData& rudder = project.RudderData;
    switch (type) {
    case kReportBladeView:
    case kReportStiffeningView:
        return ExtentTooLarge(project);
    case kReportBladeSectionView:
        return rudder.Blade.Sections.InBounds(element)
               && SectionExtentTooLarge(project, &rudder.Blade.Sections(element));
    case kReportHornSectionView:
        return rudder.Horn.HornSectH.InBounds(element)
               && HornSectionExtentTooLarge(project, rudder.Horn.HornSectH(element));
    case kReportCouplingView:
        return CouplingExtentTooLarge(rudder, PrintedCouplingExtent(rudder));
    }
    return false;
}

bool DrawRudderView(QPainter& painter, const ReportViewPlace& place, Integer element, const TY_TraceInfo& options,
                    ReportViewType type, const TY_Rudder& project)
{
    if (ReportViewTooLarge(project, element, type))
        return false;
    const QPaintDevice* device = painter.device();
    const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : kReferenceDpi;
    TY_TraceInfo r = PrintOptions(options, dpi, place.textScale);
    const bool section = type == kReportBladeSectionView || type == kReportHornSectionView;
    const QSizeF area(std::min(place.page.width() / (section ? 1.1 : 1.2), place.room.width()),
                      std::min(place.page.height() / 2, place.room.height()));
    switch (type) {
    case kReportBladeView:
    case kReportStiffeningView:
        return DrawBladeView(painter, place, r, type, project, area);
    case kReportBladeSectionView:
        return DrawBladeSectionView(painter, place, element, r, project, area);
    case kReportHornSectionView:
        return DrawHornSectionView(painter, place, element, r, project, area);
    case kReportCouplingView:
        return DrawCouplingView(painter, place, options, r, project, area);
    }
    return false;
}

void SetBladeViewFlags(const TY_RudderData& rudder, TY_TraceInfo& options)
{
    const Boolean nodes = HasNodes(rudder);
    options.ShowStockAxis = options.ShowNodeMarks = options.ShowNodeNumbers = options.ShowAxes = nodes;
    options.ShowStiffeners = ToBoolean(rudder.Blade.Stiffeners.IsDim());
    options.ShowPlates = kFalse;
}

void SetStiffeningViewFlags(const TY_RudderData& rudder, TY_TraceInfo& options)
{
    const Boolean nodes = HasNodes(rudder);
    options.ShowStockAxis = options.ShowNodeMarks = options.ShowAxes = nodes;
    options.ShowStiffeners = kTrue;
    options.ShowPlates = options.ShowPlateNumbers = ToBoolean(rudder.Blade.Plates.IsDim());
}

void SetSectionViewFlags(const TY_RudderData& rudder, Integer element, TY_TraceInfo& options)
{
    options.ShowAxes = options.ShowStockAxis = kTrue;
    const TY_BladeSection& section = rudder.Blade.Sections(element);
    options.ShowSectionNodes = options.ShowSectionNodeNumbers = ToBoolean(section.Nodes.IsDim());
    options.ShowSectionWebs = options.ShowSectionWebNumbers = ToBoolean(section.WebPos.IsDim());
}

void SetHornSectionViewFlags(const TY_RudderData& rudder, Integer element, TY_TraceInfo& options)
{
    options.ShowAxes = options.ShowStockAxis = kTrue;
    const Boolean webs = ToBoolean(rudder.Horn.HornSectH(element).WebPos.IsDim());
    options.ShowHornWebs = options.ShowHornWebNumbers = webs;
}
