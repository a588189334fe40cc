// The functions the rudder library exports by name.
//
// Records cross by pointer for the duration of one call; the library keeps
// nothing after returning. Truth values returned here are 1 and 0.
//
// The drawings go to an active QPainter on any device (widget, image,
// printer, PDF). ScaleWindow or PrintDrawingData maps it so that one logical
// unit is 1/S metre with y growing upward (S: the options' DrawingScale);
// the views draw in those units. Of the options the views write only
// OptionBits.
#pragma once

#include "Export.h"
#include "TY_Rudder.h"
#include "TY_TraceInfo.h"
#include "TitleBlock.h"

class QPainter;
class QPaintDevice;

// Copies text Id of the string table into Buffer (16-bit characters, no
// terminating zero) and returns the characters written: 0 when the table has
// no such text or Capacity is too small for it.
ZODOZE_EXPORT Long DLL_LoadRudderString(Long Id, char16_t* Buffer, Long Capacity);

// The version of the rudder data format: kDataVersion (DataVersion.h).
ZODOZE_EXPORT Single GetRudderDataVersion();

// Area and centroid of the closed ring of Count points starting at Points.
// Returns 1 with Centre and Area written, 0 for fewer than three points or a
// zero area.
ZODOZE_EXPORT Integer ComputeGravityCenter(const TY_PointUV* Points, Long Count, TY_PointUV* Centre,
                                           Single* Area);

// The side view of the blade: axes, plate zones, stiffeners, outline and
// nodes, section and horn levels, horn sketch. ViewWidth and ViewHeight are
// the world size shown (metres). On screen, a view whose callout finds no
// room beside it is drawn on the painter's window widened to leave it room,
// and the painter keeps that window (TraceBladeLeavingCalloutRoom). Returns
// 1 when drawn, 0 without a target.
ZODOZE_EXPORT Long TraceBlade(QPainter* Hdc, const TY_RudderData* RudderData, Single ViewWidth,
                              Single ViewHeight, TY_TraceInfo* DrawOptions);

// The current blade section and the current horizontal horn section.
ZODOZE_EXPORT Long TraceBladeSect(QPainter* Hdc, const TY_RudderData* RudderData, Single ViewWidth,
                                  Single ViewHeight, TY_TraceInfo* DrawOptions);

// The horizontal flange coupling seen from above, with its bolts.
ZODOZE_EXPORT Long TraceFlangeCoupling(QPainter* Hdc, const TY_RudderData* RudderData, Single ViewWidth,
                                       Single ViewHeight, TY_TraceInfo* DrawOptions);

// Lays out and draws one view on a page or on the area AreaWidth by
// AreaHeight (device units; 0: the whole page), shifted by (30 PageX, 25
// PageY) device units: DrawingType 2 blade, 4 blade section, 5 horn section,
// 6 flange coupling. Size1 and Size2 are the world sizes of the view. The
// painter's mapping and raster operation are put back; its background
// becomes white. Title is not read.
ZODOZE_EXPORT Long PrintDrawingData(QPainter* Hdc, const TY_RudderData* RudderData, TY_TraceInfo* DrawOptions,
                                    const TitleBlock* Title, Long PageX, Long PageY, Single Size1, Single Size2,
                                    Long AreaWidth, Long AreaHeight, Long DrawingType);

// Maps the world rectangle (X1, Y1)-(X2, Y2), at Scale logical units per
// metre, onto the whole of the window Hwnd (null: the painter's device):
// (X1, Y2) at its top-left corner. Returns 1 when mapped, 0 for an empty
// window or rectangle (the mapping is then unchanged).
ZODOZE_EXPORT Long ScaleWindow(const QPaintDevice* Hwnd, QPainter* Hdc, Single X1, Single Y1, Single X2,
                               Single Y2, Integer Scale);

// The title block of a printed drawing on the page (Width or Height 0) or on
// an area of Width by Height device units, moved by OffsetX and OffsetY.
ZODOZE_EXPORT Long Cartouche(QPainter* Hdc, const TitleBlock* Title, Long OffsetX, Long OffsetY, Long Width,
                             Long Height);
