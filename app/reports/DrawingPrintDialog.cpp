/*
 * Runs the print dialog of a drawing: a printer list, six view boxes and a live preview of the
 * blade. The constructor builds the widgets, derives PrintTraceInfo from the screen's TraceInfo
 * and draws the first preview. Each click on a box then reads all boxes into PrintTraceInfo,
 * rewrites the options text and redraws. PrintTraceInfo is shared program state, so the choices
 * outlast the dialog, and opening another one starts them afresh.
 */
#include "DrawingPrintDialog.h"

#include "PrinterChoice.h"

#include "core/DisplayState.h"
#include "core/Dll_Rudder.h"
#include "core/DrawingDefaults.h"
#include "core/Globals.h"
#include "core/UiServices.h"
#include "graphics/DrawingFit.h"
#include "graphics/DrawnExtent.h"
#include "graphics/TraceOptions.h"
#include "graphics/ViewPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The preview's size in pixels: a blade stands taller than it is wide.
constexpr QSize kPreviewSize(260, 340);

// The preview's options: unit 0.2 m, small labels, no graduations.
constexpr Single kPreviewUnit = 0.2f;
constexpr Integer kPreviewLabelSize = 20;

// The order matters: the position of a caption is also the index of its box in views_ and of its
// flag in Ticked(), which ReadViewOptions receives.
const char* const kViewCaptions[6] = {"X axis - Stock ", "Nodes", "Nodes numbers",
                                      "Stiffeners",      "Stiffeners numbers", "Plates"};

// The fallback is returned when the colour table has no such entry.
Long ColourOr(const TY_TraceInfo& options, int entry, Long fallback)
{
    return options.Colours.First.ValueOr(entry, fallback);
}

} // namespace

void StartPrintTraceInfo(TY_TraceInfo& print, const TY_TraceInfo& screen)
{
    // The copy comes first, then the style and colours are replaced in it. Entries 6 and 3 are set
    // last, since InitDrawingColors would overwrite them. They are read from screen, which must
    // therefore be a different object from print; where screen lacks the entry, the default just
    // set stays.
    print = screen;
    InitDrawingStyle(print.Style);
    InitDrawingColors(print, kTrue);
    ZArray<Long>& colours = print.Colours.First;
    colours(6) = ColourOr(screen, 8, colours(6));
    colours(3) = ColourOr(screen, 10, colours(3));
}

QString ViewOptionsText(const TY_TraceInfo& options)
{
    // Each part carries its own spaces and dash, and nothing is trimmed: axes and plates alone
    // give "X axis and Stock -  Plates -", with two spaces in the middle and a dash at the end.
    const std::pair<Boolean, const char*> parts[] = {
        {options.ShowAxes, "X axis and Stock - "},          {options.ShowNodeMarks, " Nodes -"},
        {options.ShowNodeNumbers, " Nodes numbers -"},      {options.ShowStiffeners, " Stiffeners -"},
        {options.ShowStiffenerNumbers, " Stiffeners numbers -"}, {options.ShowPlates, " Plates -"}};
    QString text;
    for (const auto& [flag, part] : parts)
        if (flag)
            text += QString::fromLatin1(part);
    return text;
}

// The window hints ask for a title bar without a close button. The project is kept by reference
// and must outlive the dialog, because every redraw reads it.
FM_Cartouche::FM_Cartouche(const TY_Rudder& project, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), project_(project)
{
    setObjectName(QStringLiteral("FM_Cartouche"));
    setWindowTitle(QStringLiteral("Print"));

    printer_ = new QComboBox(this);
    printer_->setObjectName(QStringLiteral("CB_Printer"));
    auto* printerLabel = new QLabel(QStringLiteral("&Printer :"), this);
    // The buddy makes the label's & shortcut move the focus to the printer list.
    printerLabel->setBuddy(printer_);
    printer_->setAccessibleName(QStringLiteral("Printer :"));

    optionsText_ = new QLineEdit(this);
    optionsText_->setObjectName(QStringLiteral("TX_Print_1"));
    optionsText_->setAlignment(Qt::AlignRight);
    optionsText_->setReadOnly(true);
    optionsText_->setAccessibleName(QStringLiteral("View options"));

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("PIC_Section"));
    preview_->setFixedSize(kPreviewSize);
    preview_->setAccessibleName(QStringLiteral("Drawing preview"));

    auto* views = new QGroupBox(QStringLiteral("Nodes"), this);
    views->setObjectName(QStringLiteral("SSPanel1"));
    auto* viewLayout = new QVBoxLayout(views);
    for (int i = 0; i < 6; ++i) {
        views_[i] = new QCheckBox(QString::fromLatin1(kViewCaptions[i]), views);
        views_[i]->setObjectName(QStringLiteral("OP_View_%1").arg(i + 1));
        viewLayout->addWidget(views_[i]);
        // clicked, unlike toggled, is not emitted when code calls setChecked, so only a user's
        // action redraws the preview.
        connect(views_[i], &QCheckBox::clicked, this, &FM_Cartouche::ViewOptionClicked);
    }
    viewLayout->addStretch();
    // The Plates box cannot be clicked and starts unticked, so the sixth flag of Ticked() stays
    // false.
    views_[5]->setEnabled(false);

    auto* next = new QPushButton(QStringLiteral("Next  &>>"), this);
    next->setObjectName(QStringLiteral("BT_Ok"));
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &FM_Cartouche::Next);

    auto* printerRow = new QFormLayout;
    printerRow->addRow(printerLabel, printer_);
    auto* middle = new QHBoxLayout;
    middle->addWidget(preview_);
    middle->addWidget(views);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(next);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(printerRow);
    layout->addWidget(optionsText_);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FillPrinterList(*printer_);
    // Must precede DrawPreview, which draws with the colours and style set here.
    StartPrintTraceInfo(PrintTraceInfo, TraceInfo);
    DrawPreview();
}

QImage FM_Cartouche::PreviewImage() const
{
    return preview_->pixmap().toImage();
}

void FM_Cartouche::Next()
{
    // Hiding a QDialog ends exec() without marking it accepted, so the caller has to read answer()
    // rather than the result code. Leaving with Escape does not pass here and does not set Ok.
    answer_ = Answer::Ok;
    SetPrinterFromList(*printer_);
    hide();
    Ui().DoEvents();
}

void FM_Cartouche::ViewOptionClicked()
{
    // Ignores clicks that arrive while the program itself is filling controls.
    if (IsFillingControls)
        return;
    ReadViewOptions(Ticked(), project_.RudderData, PrintTraceInfo);
    optionsText_->setText(ViewOptionsText(PrintTraceInfo));
    DrawPreview();
}

std::array<bool, 6> FM_Cartouche::Ticked() const
{
    std::array<bool, 6> ticked{};
    for (int i = 0; i < 6; ++i)
        ticked[i] = views_[i]->isChecked();
    return ticked;
}

// The blade drawn as the whole-rudder picture of the drawing window is
// fitted, with the options of the printed drawing.
void FM_Cartouche::DrawPreview()
{
    // The base options are set first and the boxes read over them, so the user's ticks have the
    // last word.
    InitTraceInfo(PrintTraceInfo, kPreviewUnit, kScreenScale, kPreviewLabelSize, kTrue, kTrue, kFalse, kFalse);
    ReadViewOptions(Ticked(), project_.RudderData, PrintTraceInfo);
    const TY_ShipData& ship = project_.ShipData;
    ViewPicture picture(QStringLiteral("PIC_Rudder"), kPreviewSize);
    picture.BeginDrawing();
    SyncScaleWindow(picture);
    Single width = 0;
    Single height = 0;
    // The fit supplies the width and height that TraceBladeInto needs, so it has to come before
    // the tracing.
    FitDrawingToPicture(picture, PrintTraceInfo, project_, ship.GrBreadth, DrawingHeight(ship), width, height);
    // A blade of too great an extent is not traced; the picture is still ended and shown, without
    // the blade.
    if (!ExtentTooLarge(project_))
        TraceBladeInto(picture, project_.RudderData, width, height, PrintTraceInfo);
    picture.EndDrawing();
    preview_->setPixmap(QPixmap::fromImage(picture.Image()));
}
