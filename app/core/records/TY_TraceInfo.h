// The drawing-options record handed to every drawing of the rudder library:
// what to show, in which font, scale and colours, for which input object.
// The library writes only OptionBits.
#pragma once

#include "TY_Rudder.h"

struct TY_DrawingStyle {
    ZText FontFace;  // default "Times New Roman"
    Integer TextSize1 = 0;
    Integer TextSize2 = 0;
    Integer TextSize3 = 0;
    Integer PlateNumberSize = 0;
    Boolean UseSelection = 0;  // highlight SelectedPlates instead of the current plate
    ZArray<Integer> SelectedPlates;
    Integer TextSize4 = 0;
    Integer LabelSize = 0;
    Integer DrawingScale = 0;  // logical units per metre
    Single DrawingUnit = 0;    // drawing length unit (m): margins and text offsets scale with it
    Boolean ShowGraduations = 0;
    Boolean ForPrinter = 0;
    // The drawing's texts at this fraction of their size (0: their size),
    // never smaller than a text read at arm's length: a drawing printed
    // smaller than its paper is laid out for keeps its proportions.
    Single TextScale = 0;
    bool operator==(const TY_DrawingStyle&) const = default;
};

struct TY_TraceInfo {
    Boolean ShowAxes = 0;
    Boolean ShowNodeMarks = 0;
    Boolean ShowNodeNumbers = 0;
    Boolean ShowStockAxis = 0;
    Boolean ShowBearingMarks = 0;
    Boolean ShowConeMark = 0;
    Boolean ShowStockLabel = 0;
    Boolean SpareFlag = 0;
    Boolean ShowOutline = 0;
    Boolean ShowStiffeners = 0;
    Boolean ShowStiffenerNumbers = 0;
    Boolean ShowPlates = 0;
    Boolean ShowPlateNumbers = 0;
    Boolean ShowBladeLevels = 0;
    Boolean ShowBladeLevelLabels = 0;
    Boolean ShowSectionNodes = 0;
    Boolean ShowSectionNodeNumbers = 0;
    Boolean ShowSectionWebs = 0;
    Boolean ShowSectionWebNumbers = 0;
    Boolean ShowHornDimensions = 0;
    Boolean ShowHornLevels = 0;
    Boolean ShowHornLevelLabels = 0;
    Boolean ShowHornNodes = 0;
    Boolean ShowHornNodeNumbers = 0;
    Boolean ShowHornWebs = 0;
    Boolean ShowHornWebNumbers = 0;
    Boolean HornCrossingsReady = 0;
    Boolean ShowFlangeNodes = 0;
    Boolean ShowFlangeNodeNumbers = 0;
    Boolean ShowBolts = 0;
    Boolean ShowBoltNumbers = 0;
    Integer GridSpacing = 0;  // dot grid spacing in logical units; 0 none
    TY_DrawingStyle Style;
    TY_ArrayPair Colours;  // First: Long colours 0 To 27 (0x00BBGGRR)
    Long CurrentObject = 0;  // current input object 0 to 9
    Long OptionBits = 0;
    Long BaseOptionBits = 0;
    bool operator==(const TY_TraceInfo&) const = default;
};
