// Drawing the four pictures of the direct-calculation curves: the beam
// sketch with its supports, and the load, bending-moment and shear curves
// along the rudder height, each filled strip by strip, with dotted axes and
// the red line at the current location. The same routines paint the window's
// pictures, an image in a test and the printed page.
//
// A picture is a rectangle of the painter's device. Each has its own scale:
// z in mm upwards, from ZLow - ZMargin at the bottom to ZUp + ZMargin at the
// top, and across the range of CurveRange. Line widths and texts are sized
// in points, so a picture reads the same on the screen and on paper.
#pragma once

#include "CurveData.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// What the pictures are drawn from.
struct CurveSource {
    const CurveState& state;
    const TY_RudderData& rudder;
    const ZArray<BeamSpan>& spans;  // the solved beam model; none for rudder types 1 and 3
    QString fontName;               // of the axis labels; empty for "Arial"
};

// The mapping of a picture's units on its rectangle of the device.
class PictureScale {
public:
    // (left, top) and (right, bottom) are the picture's corners in its units.
    PictureScale(const QRectF& area, double left, double top, double right, double bottom);

    QPointF ToDevice(double x, double y) const;
    double DeviceX(double x) const;
    double DeviceY(double y) const;
    // The picture's vertical unit at a device y.
    double UserY(double deviceY) const;

private:
    QRectF area_;
    double left_;
    double top_;
    double xScale_;
    double yScale_;
};

// The scale of a picture; none when it stays blank: no z range, a rudder
// the drawings do not show (CurvesExtentTooLarge, DrawnExtent.h), a blade
// without breadth for the sketch, or a curve whose values are all 0.
std::optional<PictureScale> CurvePictureScale(CurveKind kind, const QRectF& area, const CurveSource& source);

// One picture into the area (the caller clears it); nothing is drawn outside
// the area.
void DrawBeamSketch(QPainter& painter, const QRectF& area, const CurveSource& source);
void DrawLoadCurve(QPainter& painter, const QRectF& area, const CurveSource& source);
void DrawMomentCurve(QPainter& painter, const QRectF& area, const CurveSource& source);
void DrawShearCurve(QPainter& painter, const QRectF& area, const CurveSource& source);
void DrawCurvePicture(QPainter& painter, const QRectF& area, CurveKind kind, const CurveSource& source);

// The colours of the filled curves and the beam sketch (0x00RRGGBB).
inline constexpr unsigned kLoadColour = 0x009900;
inline constexpr unsigned kMomentColour = 0x0066FF;
inline constexpr unsigned kShearColour = 0xFF7C2D;
inline constexpr unsigned kBeamColour = 0xBBE0E3;
inline constexpr unsigned kLocationColour = 0xFF0000;
