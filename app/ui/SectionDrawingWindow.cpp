#include "SectionDrawingWindow.h"

#include "PictureBox.h"

#include "core/Globals.h"
#include "core/UiServices.h"
#include "forms/FormTools.h"

#include <QFrame>
#include <QHideEvent>
#include <QVBoxLayout>

namespace {

// The enlarged section takes 58 % of the height, the small view what is
// left below a thin limit line.
constexpr int kMaxiStretch = 58;
constexpr int kMiniStretch = 41;

}  // namespace

FM_Graph_Type2::FM_Graph_Type2(QWidget* parent) : GraphWindow(parent)
{
    setObjectName(QStringLiteral("FM_Graph_Type2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    maxi_ = NewPicture(QStringLiteral("PIC_Rudd_Maxi"), SectionPicture::Maxi);
    limit_ = new QFrame(this);
    limit_->setObjectName(QStringLiteral("FR_Limit"));
    limit_->setFrameShape(QFrame::HLine);
    limit_->setFrameShadow(QFrame::Plain);
    mini_ = NewPicture(QStringLiteral("PIC_Rudd_Mini"), SectionPicture::Mini);
    layout->addWidget(maxi_, kMaxiStretch);
    layout->addWidget(limit_);
    layout->addWidget(mini_, kMiniStretch);
}

PictureBox* FM_Graph_Type2::NewPicture(const QString& name, SectionPicture which)
{
    auto* picture = new PictureBox(name, [which](ViewPicture& view) { Draw(which, view); }, this);
    picture->onPointerMoved = [this, which](QPointF point) { PointerMoved(which, point); };
    picture->onPressed = [this, which](QPointF point) { Pressed(which, point); };
    return picture;
}

void FM_Graph_Type2::RefreshGraphic()
{
    maxi_->Redraw();
    mini_->Redraw();
    ShowNote(SectionViewNote(Project.RudderData, TraceInfo.CurrentObject));
}

void FM_Graph_Type2::hideEvent(QHideEvent* event)
{
    GraphWindow::hideEvent(event);
    // The window itself hidden (another object shown), not its minimised
    // main window.
    if (!event->spontaneous())
        ShowNote(QString());
}

// Only a change of the note is written, so that a redraw leaves another
// status text alone while the note stays as it was.
void FM_Graph_Type2::ShowNote(const QString& note)
{
    if (note == note_)
        return;
    note_ = note;
    Ui().ShowStatusText(note);
}

void FM_Graph_Type2::Draw(SectionPicture which, ViewPicture& picture)
{
    if (which == SectionPicture::Maxi)
        PaintSectionMaxi(picture, Project, TraceInfo);
    else
        PaintSectionMini(picture, Project, TraceInfo);
}

void FM_Graph_Type2::PointerMoved(SectionPicture which, QPointF point)
{
    SectionViewPointerMoved(Project.RudderData, which, Single(point.x()), Single(point.y()),
                            Form() ? Form()->PickPage() : 0);
}

void FM_Graph_Type2::Pressed(SectionPicture which, QPointF point)
{
    // A pick reads the project: typing not yet committed goes in first.
    CommitPendingInput(window());
    SectionViewClicked(Project.RudderData, which, Single(point.x()), Single(point.y()), Form());
}
