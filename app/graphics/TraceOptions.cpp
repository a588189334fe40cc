/*
 * Sets up the drawing options in two steps: a reset to a known state, then the choice of what to
 * show. StartScreenDrawing readies the colour table and calls InitTraceInfo with the screen's
 * constants. ReadViewOptions overrides seven of the flags from the ticked boxes, so it has to come
 * after the reset, which would undo its choices.
 */
#include "graphics/TraceOptions.h"

namespace {

constexpr Long kOptionBitsAtStart = 32;
constexpr int kLastColour = 27;

}  // namespace

void InitTraceInfo(TY_TraceInfo& options, Single unit, Integer scale, Integer labelSize, Boolean axes,
                   Boolean stockAxis, Boolean graduations, Boolean printer)
{
    options.Style.DrawingUnit = unit;
    options.Style.DrawingScale = scale;
    options.Style.LabelSize = labelSize;
    options.ShowAxes = axes;
    options.ShowStockAxis = stockAxis;
    options.Style.ShowGraduations = graduations;
    options.Style.ForPrinter = printer;
    options.OptionBits = kOptionBitsAtStart;
    options.ShowOutline = kTrue;
    // A new show flag that has to start cleared belongs in this list; otherwise it carries over
    // from the last drawing made with the same record.
    for (Boolean* flag :
         {&options.ShowNodeMarks, &options.ShowNodeNumbers, &options.ShowBearingMarks, &options.ShowConeMark,
          &options.ShowStockLabel, &options.SpareFlag, &options.ShowStiffeners, &options.ShowStiffenerNumbers,
          &options.ShowPlates, &options.ShowPlateNumbers, &options.ShowBladeLevels, &options.ShowBladeLevelLabels,
          &options.ShowSectionNodes, &options.ShowSectionNodeNumbers, &options.ShowSectionWebs,
          &options.ShowSectionWebNumbers, &options.ShowHornLevels, &options.ShowHornLevelLabels,
          &options.ShowHornNodes, &options.ShowHornNodeNumbers, &options.ShowHornWebs,
          &options.ShowHornWebNumbers, &options.HornCrossingsReady})
        *flag = kFalse;
}

void ReadViewOptions(const ViewOptionBoxes& boxes, const TY_RudderData& rudder, TY_TraceInfo& options)
{
    const TY_Blade& blade = rudder.Blade;
    const bool hasOutline = blade.Contour.Nodes.IsDim();
    const auto shown = [](bool exists, bool ticked) { return ToBoolean(exists && ticked); };
    // A tick alone is not enough: "Plates" ticked with no plate list gives kFalse.
    options.ShowStockAxis = shown(hasOutline, boxes[0]);
    options.ShowNodeMarks = shown(hasOutline, boxes[1]);
    options.ShowNodeNumbers = shown(hasOutline, boxes[2]);
    options.ShowStiffeners = shown(blade.Stiffeners.IsDim(), boxes[3]);
    options.ShowStiffenerNumbers = shown(blade.Stiffeners.IsDim(), boxes[4]);
    options.ShowPlates = shown(blade.Plates.IsDim(), boxes[5]);
    // Box 0 drives both axis flags, so six boxes set seven flags.
    options.ShowAxes = shown(hasOutline, boxes[0]);
}

void KeepColourTable(TY_TraceInfo& options)
{
    ZArray<Long>& colours = options.Colours.First;
    // Creating the table just when it is null lets the colours it holds survive the start of a
    // drawing.
    if (colours.IsNull())
        colours.ReDim(0, kLastColour);
    else
        colours.ReDimPreserve(kLastColour);
}

void StartScreenDrawing(TY_TraceInfo& options)
{
    KeepColourTable(options);
    InitTraceInfo(options, kScreenUnit, kScreenScale, kScreenLabelSize, kTrue, kTrue, kTrue, kFalse);
}
