// The drawings of a whole project as the program's drawing windows make
// them: the drawing options set up for each view, the world window fitted
// into the picture with equal scales on both axes, the view drawn through
// the rudder library onto an image.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

namespace fixture_views {

// Picture sizes in pixels: the blade view, a section view, the coupling view.
constexpr int kBladeWidth = 600;
constexpr int kBladeHeight = 800;
constexpr int kSectionWidth = 600;
constexpr int kSectionHeight = 400;
constexpr int kCouplingSide = 400;

// A world window in metres; y grows upward (bottom below top).
struct WorldWindow {
    Single left = 0;
    Single bottom = 0;
    Single right = 0;
    Single top = 0;
};

// One drawing of a project: its name (the reference image's base name), the
// image, and what the library's drawing call returned.
struct RenderedView {
    QString name;
    QImage image;
    Long result = 0;
};

// The screen's drawing options as the program sets them at start-up: screen
// colours, the default style, scale 200, current object 1.
TY_TraceInfo ScreenTraceInfo();

// What every drawing window does before it sets the flags of its view.
void InitTraceInfo(TY_TraceInfo& options, Single unit, Integer scale, Integer labelSize, Boolean axes,
                   Boolean stockAxis, Boolean graduations, Boolean printer);

// Widens the window about its centre along x or y so that both axes get the
// same scale on a picture of pw by ph pixels. False, window untouched, when
// a scale would be near zero.
bool EqualAspect(WorldWindow& window, Single pw, Single ph);

// The whole-rudder picture's window: the stock axis at 65 % of the drawing
// breadth, the blade and stock bearings in height with a margin. Writes the
// world width and height shown before the aspect step.
bool BladeWindow(const TY_Rudder& project, Single unit, Single pw, Single ph, Single& viewWidth,
                 Single& viewHeight, WorldWindow& window);

// The enlarged section picture's window, from the stock abscissa and the
// section's extreme points (largest u, smallest u, largest v).
bool SectionWindow(Single stockX, Single maxU, Single minU, Single maxV, Single unit, Single pw, Single ph,
                   WorldWindow& window);

// A square window of the extent's side about the origin (at least 0.1 m).
bool SquareWindow(Single extent, Single pw, Single ph, WorldWindow& window);

// The side of the flange-coupling view; `extent` is left alone for a cone
// coupling or a continuous stock.
void FlangeViewExtent(const TY_RudderData& rudder, Single& extent);

// The world extent handed to a section view: from the blade's breadth, or
// the drawing breadth when the blade has no contour. kind 5: blade section,
// 6: horn section.
Single SectionViewExtent(const TY_RudderData& rudder, Single breadth, int kind);

// Every drawing the program offers for the project: the blade with its
// stiffeners, plates and section levels; each blade section; each
// horizontal horn section; the flange coupling when there is one. The
// project's current-element indexes are used and put back; its stock
// abscissa is the same afterwards.
std::vector<RenderedView> RenderProjectViews(TY_Rudder& project);

}  // namespace fixture_views
