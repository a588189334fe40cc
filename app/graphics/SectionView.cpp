#include "graphics/SectionView.h"

#include "graphics/DrawingFit.h"
#include "graphics/DrawnExtent.h"
#include "graphics/TraceOptions.h"
#include "graphics/ViewPainting.h"
#include "graphics/ViewPicture.h"

#include "core/CodeTables.h"
#include "core/DisplayNames.h"
#include "core/DisplayState.h"
#include "core/Dll_Rudder.h"
#include "core/Globals.h"
#include "core/InputObjects.h"
#include "core/Messages.h"
#include "core/UiServices.h"
#include "core/MessageTexts.h"
#include "kernel/BladeSectionEdits.h"
#include "kernel/PolygonTools.h"

#include <algorithm>
#include <cmath>

namespace {

// Levels and items are picked within 0.1 m.
constexpr Single kPickTolerance = 0.1f;

struct Extremes {
    Single maxU = 0;
    Single minU = 0;
    Single maxV = 0;
};

Extremes ExtremesOf(const ZArray<TY_PointUV>& nodes)
{
    if (!nodes.IsDim())
        return {};
    return {PolygonExtremePoint(nodes, kHighestU).u, PolygonExtremePoint(nodes, kLowestU).u,
            PolygonExtremePoint(nodes, kHighestV).v};
}

void WarnNoOutline(Single breadthOrHeight)
{
    PostError(0);
    PostError(MessageText(Message::kWarningPrefix),
              {MessageText(breadthOrHeight == 0 ? Message::kNoBladeGeometryNorBreadth : Message::kNoBladeGeometry)});
}

// The entry of the horn's section list the section views show: the current
// one, the first while none is.
Integer ShownHornSectionPosition(const TY_HornData& horn)
{
    return horn.CurHornSection == 0 ? Integer(1) : horn.CurHornSection;
}

// The horizontal horn section the shown entry names; null for a vertical
// one or none.
const TY_HornSectionH* ShownHornSectionH(const TY_HornData& horn)
{
    const Integer position = ShownHornSectionPosition(horn);
    if (!horn.SectionIndex.InBounds(position))
        return nullptr;
    const TY_HornSectionRef& entry = horn.SectionIndex(position);
    if (!entry.IsHorizontal || !horn.HornSectH.InBounds(entry.Section))
        return nullptr;
    return &horn.HornSectH(entry.Section);
}

// The blade section the section views show: the current one, the first
// while none is; null without sections.
const TY_BladeSection* ShownBladeSection(const TY_Blade& blade)
{
    const Integer number = CurrentBladeSectionNumber(blade);
    return number > 0 ? &blade.Sections(number) : nullptr;
}

// A pick in the section views: the shown horn section entry becomes the
// current one (ShownHornSectionPosition); its horizontal section is
// returned.
TY_HornSectionH* PickedHornSectionH(TY_HornData& horn)
{
    if (horn.SectionIndex.IsDim())
        horn.CurHornSection = ShownHornSectionPosition(horn);
    return const_cast<TY_HornSectionH*>(ShownHornSectionH(horn));
}

// The same for a blade section.
TY_BladeSection* PickedBladeSection(TY_Blade& blade)
{
    if (blade.Sections.IsDim())
        blade.CurSection = CurrentBladeSectionNumber(blade);
    return const_cast<TY_BladeSection*>(ShownBladeSection(blade));
}

// The library draws the current section of the rudder data it is handed:
// the enlarged picture hands it a copy whose current section is the one
// shown, so that drawing leaves the project as it is.
QString DrawBladeSectionMaxi(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options)
{
    const TY_RudderData& rudder = project.RudderData;
    options.ShowBladeLevels = kTrue;
    options.ShowHornLevels = kFalse;
    options.ShowStockLabel = kTrue;
    const Single extent =
        SectionViewExtent(rudder.Blade.Contour.Nodes, project.ShipData.GrBreadth, kBladeSectionView);
    const TY_BladeSection* section = ShownBladeSection(rudder.Blade);
    if (SectionExtentTooLarge(project, section))
        return {};
    TY_RudderData shown = rudder;
    if (section) {
        PrepareSectionView(section, nullptr, options, kBladeSectionView);
        shown.Blade.CurSection = CurrentBladeSectionNumber(rudder.Blade);
    }
    return DrawSectionView(picture, shown, extent, options);
}

// The library draws a horn section about the stock axis: the copy it is
// handed has its abscissa shifted by the section's origin.
QString DrawHornSectionMaxi(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options)
{
    const TY_RudderData& rudder = project.RudderData;
    options.ShowHornLevels = kTrue;
    options.ShowBladeLevels = kFalse;
    options.ShowStockLabel = kTrue;
    const Single extent =
        SectionViewExtent(rudder.Blade.Contour.Nodes, project.ShipData.GrBreadth, kHornSectionView);
    if (!rudder.Horn.HornSectH.IsDim())
        return {};
    const TY_HornSectionH* section = ShownHornSectionH(rudder.Horn);
    if (!section || HornSectionExtentTooLarge(project, *section))
        return {};
    PrepareSectionView(nullptr, section, options, kHornSectionView);
    TY_RudderData shown = rudder;
    shown.Horn.CurHornSection = ShownHornSectionPosition(rudder.Horn);
    shown.X -= section->XOrigin;
    return DrawSectionView(picture, shown, extent, options);
}

QString DrawBladeSectionMini(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options)
{
    const TY_ShipData& ship = project.ShipData;
    const TY_RudderData& rudder = project.RudderData;
    Single width = 0;
    Single height = 0;
    FitDrawingToPicture(picture, options, project, ship.GrBreadth, DrawingHeight(ship), width, height);
    const Boolean levels = ToBoolean(rudder.Blade.Sections.IsDim());
    options.ShowBladeLevels = levels;
    options.ShowBladeLevelLabels = levels;
    if (PointCount(rudder.Blade.Contour.Nodes) < 2)
        return {};
    return TraceBladeInto(picture, rudder, width, height, options);
}

// The horn sketch's flags are cleared after the drawing, whatever happens:
// the next view of the rudder must not show them.
class HornSketchFlags {
public:
    explicit HornSketchFlags(TY_TraceInfo& options) : options_(options) {}
    ~HornSketchFlags()
    {
        options_.ShowHornLevels = kFalse;
        options_.ShowHornLevelLabels = kFalse;
        options_.ShowHornDimensions = kFalse;
    }
    HornSketchFlags(const HornSketchFlags&) = delete;
    HornSketchFlags& operator=(const HornSketchFlags&) = delete;

private:
    TY_TraceInfo& options_;
};

// The sketch draws the horn's upper bearing at the horn's own level. Where
// that bearing sits at the stock, a copy of the rudder takes the stock's
// level, so that drawing leaves the project as it is.
QString TraceHornSketch(ViewPicture& picture, const TY_RudderData& rudder, Single width, Single height,
                        TY_TraceInfo& options)
{
    if (!codes::RudderTypeHasUpperHornBearingAtStock(rudder.eRudderType))
        return TraceBladeInto(picture, rudder, width, height, options);
    TY_RudderData shown = rudder;
    shown.Horn.ZMidHornUp = codes::UpperHornBearingLevel(rudder);
    return TraceBladeInto(picture, shown, width, height, options);
}

QString DrawHornSketch(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options)
{
    const TY_RudderData& rudder = project.RudderData;
    const TY_HornData& horn = rudder.Horn;
    const HornSketchFlags clearedAfterwards(options);
    options.ShowOutline = kFalse;
    options.ShowStockAxis = kFalse;
    options.ShowAxes = kFalse;
    options.ShowStockLabel = kFalse;
    options.ShowHornDimensions = ToBoolean(horn.d > 0.001f);
    const Single extent =
        MiniViewExtent(horn.d, rudder.Blade.Contour.Nodes, DrawingHeight(project.ShipData));
    if (HornSketchExtentTooLarge(project, extent))
        return {};
    Single width = 0;
    Single height = 0;
    ScalePictureMini(picture, extent, options, true, width, height);
    const Boolean levels = ToBoolean(horn.HornSectH.IsDim());
    options.ShowHornLevels = levels;
    options.ShowHornLevelLabels = levels;
    return TraceHornSketch(picture, rudder, width, height, options);
}

void StartMiniDrawing(TY_TraceInfo& options)
{
    KeepColourTable(options);
    // The small picture: the screen's unit, scale and labels, axes but
    // neither the stock axis nor graduations.
    InitTraceInfo(options, kScreenUnit, kScreenScale, kScreenLabelSize, kTrue, kFalse, kFalse, kFalse);
}

// Whether a kind found on a picture is one the current object picks there.
bool IsSectionViewPickable(Long object, SectionPicture picture, ObjectKind kind)
{
    if (picture == SectionPicture::Mini)
        return (object == kBladeSectionObject || object == kHornSectionObject) && kind == kSectionLevel;
    if (object == kBladeSectionObject)
        return kind == kSectionNode || kind == kSectionWeb;
    if (object == kHornSectionObject)
        return kind == kHornSectionNode || kind == kHornSectionWeb;
    return false;
}

// The section the views show while none is current (the first) is made
// current before the pointer reads either picture, so that its items and
// the levels can be picked.
void MakeShownSectionCurrent(TY_RudderData& rudder, Long object)
{
    if (object == kBladeSectionObject)
        PickedBladeSection(rudder.Blade);
    else if (object == kHornSectionObject)
        PickedHornSectionH(rudder.Horn);
}

Integer PickModeOf(SectionPicture picture)
{
    return picture == SectionPicture::Maxi ? kPickEnlargedSection : kPickMiniature;
}

// The section whose level was picked (blade section, or horizontal horn
// section index) made current; returns its number in its list, 0 for a
// horn section the list does not name, which is not picked.
Integer MakeLevelCurrent(TY_RudderData& rudder, Long object, Integer index)
{
    if (object == kBladeSectionObject) {
        rudder.Blade.CurSection = index;
        return index;
    }
    const Integer position = HornListPosition(rudder.Horn, index);
    if (position > 0)
        rudder.Horn.CurHornSection = position;
    return position;
}

// Makes the picked item current; returns the index the form is handed.
Integer MakeSectionViewCurrent(TY_RudderData& rudder, Long object, ObjectKind kind, Integer index)
{
    TY_Blade& blade = rudder.Blade;
    TY_HornData& horn = rudder.Horn;
    switch (kind) {
    case kSectionLevel:
        return MakeLevelCurrent(rudder, object, index);
    case kSectionNode:
        PickedBladeSection(blade)->CurNode = index;
        return index;
    case kSectionWeb:
        PickedBladeSection(blade)->CurWeb = index;
        return index;
    case kHornSectionNode:
        PickedHornSectionH(horn)->CurNode = index;
        return index;
    case kHornSectionWeb:
        PickedHornSectionH(horn)->CurWeb = index;
        return index;
    default:
        return 0;
    }
}

// The name of the section whose level lies under the pointer: blade
// section index, or horizontal horn section index.
QString LevelName(const TY_RudderData& rudder, Long object, Integer index)
{
    if (object == kBladeSectionObject)
        return RecordText(rudder.Blade.Sections(index).Name).trimmed();
    return RecordText(rudder.Horn.HornSectH(index).Name).trimmed();
}

}  // namespace

// ---- Section-view routines

Single SectionViewExtent(const ZArray<TY_PointUV>& contour, Single breadth, Integer kind)
{
    if (PointCount(contour) < 3) {
        WarnNoOutline(breadth);
        return breadth == 0 ? 3 : breadth;
    }
    const Single w = PolygonExtremePoint(contour, kHighestU).u - PolygonExtremePoint(contour, kLowestU).u;
    if (kind == kHornSectionView)
        return w >= 1 ? w : 3;
    return w < 1.3f ? 3 : 1.02f * w;
}

Single MiniViewExtent(Single d, const ZArray<TY_PointUV>& contour, Single drawingHeight)
{
    if (PointCount(contour) < 3)
        WarnNoOutline(drawingHeight);
    return d != 0 ? 1.2f * d : 2;
}

void PrepareSectionView(const TY_BladeSection* bladeSection, const TY_HornSectionH* hornSection,
                        TY_TraceInfo& options, Integer kind)
{
    if (kind == kBladeSectionView && bladeSection) {
        if (bladeSection->Nodes.IsDim()) {
            options.ShowSectionNodes = kTrue;
            options.ShowSectionNodeNumbers = kTrue;
            if (bladeSection->WebPos.IsDim()) {
                options.ShowSectionWebs = kTrue;
                options.ShowSectionWebNumbers = kTrue;
            }
        }
    } else if (kind == kHornSectionView && hornSection) {
        options.HornCrossingsReady = kTrue;
        if (hornSection->Nodes.IsDim()) {
            options.ShowHornNodes = kTrue;
            options.ShowHornNodeNumbers = kTrue;
            if (hornSection->WebPos.IsDim()) {
                options.ShowHornWebs = kTrue;
                options.ShowHornWebNumbers = kTrue;
            }
        }
    }
}

void ScalePictureMaxi(ViewPicture& picture, const TY_RudderData& rudder, const TY_TraceInfo& options)
{
    Extremes extremes;
    if (options.ShowBladeLevels)
        if (const TY_BladeSection* section = ShownBladeSection(rudder.Blade))
            extremes = ExtremesOf(section->Nodes);
    if (options.ShowHornNodes)
        if (const TY_HornSectionH* section = ShownHornSectionH(rudder.Horn))
            extremes = ExtremesOf(section->Nodes);
    const QSizeF size = picture.SizeInTwips();
    FitHornSectionToPicture(picture, rudder.X, Single(size.width()), Single(size.height()), extremes.maxU,
                            extremes.minU, extremes.maxV, options);
}

QString DrawSectionView(ViewPicture& picture, const TY_RudderData& rudder, Single extent, TY_TraceInfo& options)
{
    ScalePictureMaxi(picture, rudder, options);
    return Traced(dll::TraceBladeSect(picture.Painter(), &rudder, extent, 0, &options), "TraceBladeSect");
}

ViewWindow MiniSketchWindow(Single extent, Single unit, bool roomBelow)
{
    ViewWindow window;
    window.top = (1 + unit) * extent;
    window.bottom = (roomBelow ? -3 : -2) * unit * extent;
    window.left = -(1 + unit) * extent / 2;
    window.right = -window.left;
    return window;
}

bool ScalePictureMini(ViewPicture& picture, Single extent, const TY_TraceInfo& options, bool roomBelow,
                      Single& viewWidth, Single& viewHeight)
{
    const ViewWindow w = MiniSketchWindow(extent, options.Style.DrawingUnit, roomBelow);
    const Single width = std::fabs(w.right - w.left);
    const Single height = std::fabs(w.top - w.bottom);
    viewWidth = std::max(width, 1.0f);
    viewHeight = std::max(height, 1.0f);
    // The widening takes the sketch's own size: counted at 1 m, a smaller
    // sketch would be drawn off its centre with unequal scales.
    if (width == 0 || height == 0)
        return false;
    return FitWindowToPicture(picture, w.left, w.top, w.right, w.bottom, width, height);
}

// ---- The section window's pictures

void PaintSectionMaxi(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options)
{
    PaintView(picture, [&]() -> QString {
        StartScreenDrawing(options);
        SyncScaleWindow(picture);
        switch (options.CurrentObject) {
        case kBladeSectionObject:
            return DrawBladeSectionMaxi(picture, project, options);
        case kHornSectionObject:
            return DrawHornSectionMaxi(picture, project, options);
        default:
            return {};
        }
    });
}

void PaintSectionMini(ViewPicture& picture, const TY_Rudder& project, TY_TraceInfo& options)
{
    PaintView(picture, [&]() -> QString {
        StartMiniDrawing(options);
        SyncScaleWindow(picture);
        if (ExtentTooLarge(project))
            return {};
        switch (options.CurrentObject) {
        case kBladeSectionObject: {
            QString failure = DrawBladeSectionMini(picture, project, options);
            options.ShowBladeLevels = kFalse;
            options.ShowBladeLevelLabels = kFalse;
            return failure;
        }
        case kHornSectionObject:
            return DrawHornSketch(picture, project, options);
        default:
            return {};
        }
    });
}

QString SectionViewNote(const TY_RudderData& rudder, Long object)
{
    const TY_HornData& horn = rudder.Horn;
    if (object != kHornSectionObject || !horn.SectionIndex.InBounds(horn.CurHornSection))
        return {};
    const TY_HornSectionRef& entry = horn.SectionIndex(horn.CurHornSection);
    if (entry.IsHorizontal)
        return {};
    return StatusText(Status::kVerticalHornSectionHasNoLevel).arg(horn.CurHornSection);
}

void SectionViewPointerMoved(TY_RudderData& rudder, SectionPicture picture, Single x, Single y, Integer page)
{
    ShowPointerPosition(x, y);
    try {
        const Long object = TraceInfo.CurrentObject;
        MakeShownSectionCurrent(rudder, object);
        Integer index = 0;
        const ObjectKind kind = FindObject(rudder, x, y, index, PickModeOf(picture), kPickTolerance, page);
        if (!IsSectionViewPickable(object, picture, kind) || index == 0)
            ShowObjectText(0);
        else if (kind == kSectionLevel)
            ShowObjectText(QStringLiteral("¤"), {LevelName(rudder, object, index)});
        else if (kind == kSectionNode || kind == kHornSectionNode)
            ShowObjectText(StatusText(Status::kNodeUnderPointer), {int(index)});
        else
            ShowObjectText(StatusText(Status::kWebUnderPointer), {int(index)});
    } catch (const std::exception& error) {
        ReportPointerError("Error :", " - MouseMove", error);
    }
}

PickedItem SectionViewClicked(TY_RudderData& rudder, SectionPicture picture, Single x, Single y,
                              PickingForm* form)
{
    const Long object = TraceInfo.CurrentObject;
    if (object == kNoObject)
        return {};
    PickedItem picked;
    try {
        const Integer page = form ? form->PickPage() : 0;
        MakeShownSectionCurrent(rudder, object);
        Integer index = 0;
        const ObjectKind kind = FindObject(rudder, x, y, index, PickModeOf(picture), kPickTolerance, page);
        if (!IsSectionViewPickable(object, picture, kind) || index == 0)
            return {};
        const Integer shown = MakeSectionViewCurrent(rudder, object, kind, index);
        if (shown == 0)
            return {};
        picked = {kind, shown};
        if (form)
            form->ShowPickedItem(kind, shown);
        Ui().RefreshCurrentGraphic();
    } catch (const std::exception& error) {
        ReportPointerError("Error: ", " - MouseDown", error);
    }
    return picked;
}
