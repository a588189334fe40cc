/*
 * Fills the window with one picture box and joins it to the drawing and picking functions of the
 * blade view. The paint callback reads the project, the trace data and the page at each call, so a
 * redraw shows their present state. Pointer moves and presses run the other way, from the picture
 * into those functions.
 */
#include "BladeDrawingWindow.h"

#include "PictureBox.h"

#include "core/Globals.h"
#include "forms/FormTools.h"
#include "graphics/BladeView.h"

#include <QVBoxLayout>

FM_Graph_Type1::FM_Graph_Type1(QWidget* parent) : GraphWindow(parent)
{
    setObjectName(QStringLiteral("FM_Graph_Type1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    picture_ = new PictureBox(
        QStringLiteral("PIC_Rudder"),
        [this](ViewPicture& picture) { PaintBladeView(picture, Project, TraceInfo, Page()); }, this);
    layout->addWidget(picture_);
    picture_->onPointerMoved = [this](QPointF point) { PointerMoved(point); };
    picture_->onPressed = [this](QPointF point) { Pressed(point); };
}

void FM_Graph_Type1::RefreshGraphic()
{
    picture_->Redraw();
}

Integer FM_Graph_Type1::Page() const
{
    // Without a form the page is 0.
    return Form() ? Form()->PickPage() : 0;
}

void FM_Graph_Type1::PointerMoved(QPointF point)
{
    BladeViewPointerMoved(Project.RudderData, Single(point.x()), Single(point.y()), Page());
}

void FM_Graph_Type1::Pressed(QPointF point)
{
    // A pick reads the project: typing not yet committed goes in first.
    CommitPendingInput(window());
    BladeViewClicked(Project.RudderData, Single(point.x()), Single(point.y()), Form());
}
