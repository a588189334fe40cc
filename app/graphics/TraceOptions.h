// The drawing-options record as the drawings set it up: every drawing starts
// from InitTraceInfo and then turns on what its view shows.
#pragma once

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

#include <array>

// Sets the unit, scale, label size, axes, stock axis, graduations and
// printer fields, OptionBits 32 and the outline shown, and clears every
// other show flag of the blade, its sections and the horn. The horn
// dimensions, the flange and bolt flags, the grid, the font and text sizes,
// the plate selection, the colours, CurrentObject and BaseOptionBits keep
// their values: once a coupling view has been drawn its flags stay set.
void InitTraceInfo(TY_TraceInfo& options, Single unit, Integer scale, Integer labelSize, Boolean axes,
                   Boolean stockAxis, Boolean graduations, Boolean printer);

// The unit, scale and label size of the drawings on the screen. The scale,
// logical units per metre, is that of every picture's mapping: the screen,
// the print preview and the fitted pictures all map with it.
inline constexpr Single kScreenUnit = 0.1f;
inline constexpr Integer kScreenScale = 200;
inline constexpr Integer kScreenLabelSize = 40;

// The six view boxes of a drawing-options dialog, in order: "X axis - Stock",
// "Nodes", "Nodes numbers", "Stiffeners", "Stiffeners numbers", "Plates";
// true when ticked.
using ViewOptionBoxes = std::array<bool, 6>;

// Copies the ticked boxes into the options. A flag is set only when the
// list it shows exists in the rudder data (the blade outline for the axes
// and nodes, the stiffeners, the plates); otherwise it is cleared.
void ReadViewOptions(const ViewOptionBoxes& boxes, const TY_RudderData& rudder, TY_TraceInfo& options);

// The colour table as every drawing expects it: entries 0 to 27, the values
// it held kept.
void KeepColourTable(TY_TraceInfo& options);

// How a drawing window starts its options: the colour table kept,
// InitTraceInfo with the screen's unit (0.1 m), scale (200 a metre) and
// label size (40), axes, stock axis and graduations shown.
void StartScreenDrawing(TY_TraceInfo& options);
