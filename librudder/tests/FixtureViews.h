// The drawings of a whole project as the program's drawing windows make
// them: the drawing options set up for each view, the world window fitted
// into the picture by the program's own fitting routines, the view drawn
// through the rudder library onto an image.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "RecordingDevice.h"

#include "TY_Rudder.h"
#include "TY_TraceInfo.h"

class QPainter;
class ViewPicture;

namespace fixture_views {

// Picture sizes in pixels: the blade view, a section view, the coupling view.
constexpr int kBladeWidth = 600;
constexpr int kBladeHeight = 800;
constexpr int kSectionWidth = 600;
constexpr int kSectionHeight = 400;
constexpr int kCouplingSide = 400;

// One drawing of a project: its name (the reference image's base name), the
// image, what the library's drawing call returned, and the same drawing
// recorded primitive by primitive on a device of the image's size and
// resolution.
struct RenderedView {
    QString name;
    QImage image;
    Long result = 0;
    std::shared_ptr<RecordingDevice> recorded;
};

// The screen's drawing options as the program sets them at start-up: screen
// colours, the default style, scale 200, current object 1.
TY_TraceInfo ScreenTraceInfo();

// The world extent handed to a section view: from the blade's breadth, or
// the drawing breadth when the blade has no contour. kind 5: blade section,
// 6: horn section.
Single SectionViewExtent(const TY_RudderData& rudder, Single breadth, int kind);

// Gives a picture its world window; false when none could be given.
using Fit = std::function<bool(ViewPicture&)>;
// Draws a view through the rudder library; its result.
using Trace = std::function<Long(QPainter&, const TY_RudderData&, TY_TraceInfo&)>;

// What a view is drawn into: a picture and a recording device, or the
// recording device alone (the picture's window still fitted).
enum class Output { PictureAndRecording, Recording };

// A white picture of the size with its window fitted and the view drawn on
// it, and drawn again on a recording device of the same mapping; left
// blank, with the result 0, when the window could not be fitted.
RenderedView Render(const QString& name, const QString& pictureName, QSize size, const Fit& fit,
                    const TY_RudderData& rudder, TY_TraceInfo& options, const Trace& trace,
                    Output output = Output::PictureAndRecording);

// Every drawing the program offers for the project: the blade with its
// stiffeners, plates and section levels; each blade section; each
// horizontal horn section; the flange coupling when there is one. The
// project's current-element indexes are used and put back; its stock
// abscissa is the same afterwards.
std::vector<RenderedView> RenderProjectViews(TY_Rudder& project);

}  // namespace fixture_views
