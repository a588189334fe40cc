#include "MainWindow.h"

#include "CurvesWindow.h"
#include "PrerunDialog.h"
#include "InputFormArea.h"
#include "StatusPanel.h"

#include "core/CodeTables.h"
#include "core/DisplayState.h"
#include "core/GeneralTools.h"
#include "core/InputObjects.h"
#include "core/Globals.h"
#include "core/Messages.h"
#include "core/RudderIni.h"
#include "core/WindowPlace.h"
#include "forms/FM_Coupling.h"
#include "forms/FormTools.h"
#include "graphics/PictureMemory.h"
#include "kernel/DCResultsFile.h"
#include "reports/ProgramLogo.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindow>

#include <cstdlib>

namespace {

const char* const kObjectButtonTexts[kObjectCount] = {
    "General Data", "Stock",              "Blade Geometry", "Stiffening - Scantling", "Blade Section",
    "Horn Section", "Direct Calculation", "Coupling",       "Pintle",
};

struct ObjectMenuItem {
    const char* name;
    const char* caption;
};

const ObjectMenuItem kObjectMenuItems[kObjectCount] = {
    {"ME_GDATA", "General data"},
    {"ME_STOCK", "Stock"},
    {"ME_BGEOMETRY", "Blade geometry"},
    {"ME_BSTIFFENING", "Blade Stiffening"},
    {"ME_BSECTION", "Blade Section"},
    {"ME_HSECTION", "Horn Section"},
    {"ME_MODELDC", "Model for direct calculation"},
    {"ME_COUPLING", "Coupling"},
    {"ME_PINTLE", "Pintles"},
};

const char* const kFileButtonTexts[] = {"Save", "Print Data", "Print Result", "View Direct Calculation Curves",
                                        "Exit"};

enum ObjectButton { kStiffeningButton = 3, kBladeSectionButton = 4, kHornSectionButton = 5, kDCModelButton = 6,
                    kCouplingButton = 7, kPintleButton = 8 };

// Message texts break their lines with carriage returns.
QString BoxText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(kCarriageReturn, QChar(10));
    return shown;
}

QMessageBox::Icon BoxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

MsgAnswer AnswerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Ok;
    }
}

// A button's text in lines of at most 14 characters, broken between
// words, so that the column of buttons stays narrow; the button's name
// and tip keep the text on one line.
QString ButtonCaption(const QString& text)
{
    constexpr qsizetype kLongestLine = 14;
    QStringList lines;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        if (!lines.isEmpty() && lines.back().size() + 1 + word.size() <= kLongestLine)
            lines.back() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines.join(QLatin1Char('\n'));
}

Long ColourValue(const QColor& colour)
{
    return Long(colour.red() + 256 * colour.green() + 65536 * colour.blue());
}

}  // namespace

FM_Main::FM_Main()
{
    setObjectName(QStringLiteral("FM_Main"));
    setWindowTitle(ApplicationTitle());
    // Handed over with the native window, before the first frame: drawn at
    // the few sizes it offers it costs little, whereas set later the display
    // server's answer would wake the window again after its first frame.
    setWindowIcon(ProgramIcon());

    // The input forms and their drawing windows take the client area.
    formArea_ = new InputFormArea(this);
    setCentralWidget(formArea_);
    InstallRefusalMessages();

    statusPanel_ = new StatusPanel(this);
    setStatusBar(nullptr);
    auto* bottom = new QToolBar(this);
    bottom->setObjectName(QStringLiteral("StatusPanelBar"));
    bottom->setMovable(false);
    bottom->setFloatable(false);
    bottom->addWidget(statusPanel_);
    statusPanel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    addToolBar(Qt::BottomToolBarArea, bottom);

    CreateMenus();
    CreateButtonBars();
    RefreshMenuButt4Results(kFalse, kFalse);
}

FM_Main::~FM_Main()
{
    SetCursorShape(CursorShape::Default);
}

void FM_Main::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("ME_File"));
    connect(AddMenuItem(file, "ME_New", QStringLiteral("&New..."), QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, [this] { ME_New_Click(); });
    connect(AddMenuItem(file, "ME_Load", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { ME_Load_Click(); });
    connect(AddMenuItem(file, "ME_Save", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { ME_Save_Click(); });
    connect(AddMenuItem(file, "ME_SaveAs", QStringLiteral("Sa&ve as...")), &QAction::triggered, this,
            [this] { ME_SaveAs_Click(); });
    file->addSeparator();
    connect(AddMenuItem(file, "ME_PrintData", QStringLiteral("Print &Data..."), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, [this] { ME_PrintData_Click(); });
    printResultItem_ = AddMenuItem(file, "ME_PrintResult", QStringLiteral("Print &Result..."));
    connect(printResultItem_, &QAction::triggered, this, [this] { ME_PrintResult_Click(); });
    dcCurvesItem_ = AddMenuItem(file, "ME_ViewDCcurves", QStringLiteral("View Direct &Calculation Curves"));
    connect(dcCurvesItem_, &QAction::triggered, this, [this] { ME_ViewDCcurves_Click(); });
    file->addSeparator();
    connect(AddMenuItem(file, "ME_Quit", QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("ME_Edit"));
    undoItem_ = AddMenuItem(edit, "ME_EditUndo", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    undoItem_->setEnabled(false);
    connect(undoItem_, &QAction::triggered, this, [this] { ME_EditUndo_Click(); });

    QMenu* rudder = menuBar()->addMenu(QStringLiteral("R&udder"));
    rudder->setObjectName(QStringLiteral("ME_Rudder"));
    for (int i = 0; i < kObjectCount; ++i) {
        objectItems_[size_t(i)] =
            AddMenuItem(rudder, kObjectMenuItems[i].name, QString::fromLatin1(kObjectMenuItems[i].caption));
        connect(objectItems_[size_t(i)], &QAction::triggered, this, [this, i] {
            ObjectButtonPressed(i);
            PressObjectButton(i);
        });
    }
    rudder->addSeparator();
    dcFileItem_ = AddMenuItem(rudder, "ME_CreateDCFile_Excel", QStringLiteral("Create DC file for Excel..."));
    connect(dcFileItem_, &QAction::triggered, this,
            [] { CreateDCResultsFile(Project.ShipData, Project.RudderData, Results); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("ME_Help"));
    connect(AddMenuItem(help, "ME_About", QStringLiteral("&About Zodoze...")), &QAction::triggered, this,
            [this] { ME_About_Click(); });
}

void FM_Main::CreateButtonBars()
{
    auto newBar = [this](const char* name) {
        auto* bar = new QToolBar(this);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setOrientation(Qt::Vertical);
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The bars stand one above the other in one narrow column at the
        // left edge, so that a small window leaves its width to the forms
        // and the drawings.
        addToolBar(Qt::LeftToolBarArea, bar);
        return bar;
    };

    QToolBar* fileBar = newBar("SS_File");
    for (int i = 0; i < int(fileButtons_.size()); ++i) {
        fileButtons_[size_t(i)] = AddBarButton(fileBar, QStringLiteral("SS_File_%1").arg(i),
                                               QString::fromLatin1(kFileButtonTexts[i]));
        connect(fileButtons_[size_t(i)], &QAction::triggered, this, [this, i] { FileBarClicked(i); });
    }

    QToolBar* runBar = newBar("SS_RUN");
    connect(AddBarButton(runBar, QStringLiteral("SS_RUN_0"), QStringLiteral("Compute")), &QAction::triggered, this,
            [this] { RunButtonClicked(); });

    QToolBar* objectBar = newBar("SS_Objects");
    objectGroup_ = new QActionGroup(this);
    objectGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int i = 0; i < kObjectCount; ++i) {
        QAction* button = AddBarButton(objectBar, QStringLiteral("SS_Objects_%1").arg(i),
                                       QString::fromLatin1(kObjectButtonTexts[i]));
        button->setCheckable(true);
        objectGroup_->addAction(button);
        objectButtons_[size_t(i)] = button;
        // A programmatic check raises no trigger, so only the user's press
        // reaches the handler.
        connect(button, &QAction::triggered, this, [this, i](bool down) {
            if (down)
                ObjectButtonPressed(i);
        });
    }
}

QAction* FM_Main::AddMenuItem(QMenu* menu, const char* name, const QString& caption, QKeySequence shortcut)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    return item;
}

QAction* FM_Main::AddBarButton(QToolBar* bar, const QString& name, const QString& text)
{
    QAction* button = bar->addAction(text);
    button->setObjectName(name);
    button->setToolTip(text);
    button->setIconText(ButtonCaption(text));
    // Assistive technology reads the text on one line, not the wrapped
    // caption the button shows.
    bar->widgetForAction(button)->setAccessibleName(text);
    return button;
}

// ---- User-interface services

void FM_Main::AppendErrorLine(const QString& text)
{
    statusPanel_->PostErrorLine(text);
}

void FM_Main::ClearErrorList()
{
    statusPanel_->ClearErrorList();
}

void FM_Main::ShowStatusText(const QString& text)
{
    if (statusPanel_->ShowStatusText(text))
        DoEvents();
}

void FM_Main::ShowPointerPosition(const QString& text)
{
    statusPanel_->ShowPointerPosition(text);
}

void FM_Main::ShowObjectName(const QString& text)
{
    statusPanel_->ShowObjectName(text);
}

QWidget* FM_Main::BoxParent()
{
    return isVisible() ? this : nullptr;
}

MsgAnswer FM_Main::MessageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon)
{
    if (answerer_)
        return answerer_(text, title, buttons, icon);
    QMessageBox box(BoxIcon(icon), title, BoxText(text), BoxButtons(buttons), BoxParent());
    box.setDefaultButton(buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? QMessageBox::Yes
                                                                                            : QMessageBox::Ok);
    return AnswerOf(box.exec());
}

std::optional<QString> FM_Main::PromptText(const QString& prompt, const QString& title, const QString& initialText)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(BoxParent(), title, BoxText(prompt), QLineEdit::Normal, initialText, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

void FM_Main::DoEvents()
{
    // Long work runs on this thread: windows repaint, but the user's input
    // waits until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FM_Main::Beep()
{
    QApplication::beep();
}

void FM_Main::SetCursorShape(CursorShape shape)
{
    if (shape == CursorShape::Hourglass) {
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(Qt::WaitCursor);
        else
            QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

Long FM_Main::SystemColor(SystemColorRole role)
{
    const QPalette palette = QApplication::palette();
    switch (role) {
    case SystemColorRole::ButtonShadow: return ColourValue(palette.color(QPalette::Dark));
    case SystemColorRole::ButtonFace: return ColourValue(palette.color(QPalette::Button));
    case SystemColorRole::ButtonText: return ColourValue(palette.color(QPalette::ButtonText));
    case SystemColorRole::Window: break;
    }
    return ColourValue(palette.color(QPalette::Base));
}

bool FM_Main::OpenUrl(const QString& url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

void FM_Main::RefreshMenuToolBar()
{
    const Boolean saved = BeginUpdating(IsFillingControls);
    RefreshUndoMenu();
    // The object menus follow the flags the project derives from its types.
    const TY_RudderData& rudder = Project.RudderData;
    if (rudder.IsSinglePlate == kFalse) {
        SetObjectEnabled(kStiffeningButton, true);
        SetObjectEnabled(kBladeSectionButton, true);
        SetObjectEnabled(kHornSectionButton, true);
    } else {
        SetObjectEnabled(kStiffeningButton, rudder.eBladType != codes::kNonStiffenedSinglePlate);
        SetObjectEnabled(kBladeSectionButton, false);
    }
    SetObjectEnabled(kHornSectionButton, rudder.HasHorn != kFalse);
    SetObjectEnabled(kDCModelButton, rudder.HasDCModel != kFalse);
    SetObjectEnabled(kCouplingButton, rudder.eCouplingType == codes::kHorizontalFlange
                                          || rudder.eCouplingType == codes::kCone);
    SetObjectEnabled(kPintleButton, rudder.NbPintles != 0);

    IsFillingControls = saved;
}

void FM_Main::RefreshMenuButt4Results(Boolean stockFlag, Boolean platingFlag)
{
    const bool printable = stockFlag != kFalse || platingFlag != kFalse;
    printResultItem_->setEnabled(printable);
    fileButtons_[2]->setEnabled(printable);
    dcFileItem_->setEnabled(stockFlag != kFalse);
    dcCurvesItem_->setEnabled(stockFlag != kFalse);
    fileButtons_[3]->setEnabled(stockFlag != kFalse);
}

void FM_Main::RefreshCaption()
{
    setWindowTitle(MainCaption());
}

void FM_Main::RefreshUndoMenu()
{
    undoItem_->setEnabled(!UndoLabel.isEmpty());
    undoItem_->setText(UndoMenuCaption());
}

void FM_Main::AffectConeKeyVals()
{
    // The kernel has set the key flag; a coupling form that exists shows it.
    if (auto* coupling = dynamic_cast<FM_Coupling*>(forms_[size_t(kCouplingObject)]))
        coupling->AffectConeKeyVals();
}

void FM_Main::EndProgram()
{
    std::exit(EXIT_FAILURE);
}

void FM_Main::SetBoxAnswerer(BoxAnswerer answerer)
{
    answerer_ = std::move(answerer);
}

// ---- Input objects and forms

void FM_Main::SetObjectEnabled(int button, bool enabled)
{
    objectItems_[size_t(button)]->setEnabled(enabled);
    objectButtons_[size_t(button)]->setEnabled(enabled);
}

void FM_Main::PressObjectButton(int button)
{
    objectButtons_[size_t(button)]->setChecked(true);
}

void FM_Main::ObjectButtonPressed(int button)
{
    if (IsFillingControls)
        return;
    CommitPendingInput(this);
    MouseMode = kMouseNormal;
    TraceInfo.CurrentObject = button + 1;
    RefreshActiveForm();
}

QString FM_Main::ObjectName(Long object)
{
    return object >= 1 && object <= kObjectCount ? QString::fromLatin1(kObjectButtonTexts[object - 1]) : QString();
}

void FM_Main::ShowAtKeptPlace()
{
    const std::optional<WindowPlace> kept = ReadWindowPlace(QString::fromLatin1(kSettingsFileName));
    const QScreen* screen = kept ? QGuiApplication::screenAt(kept->geometry.center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The native window is made first: a window system that tells the
    // frame before the window is shown tells it then.
    winId();
    const QMargins frame = windowHandle()->frameMargins();
    const QRect place = OpeningGeometry(kept, screen->availableGeometry(), frame);
    // The frame's corner is placed rather than the inside's, so that a
    // window system that tells the frame only later still keeps the title
    // bar on the screen.
    resize(place.size());
    move(place.topLeft() - QPoint(frame.left(), frame.top()));
    if (!kept || kept->maximised) {
        showMaximized();
        return;
    }
    show();
    // A window manager frames the window only once it is shown, and may move
    // it again while it does: a place worked out without the frame may put
    // the title bar or the frame's bottom off the screen, so the window is
    // placed again until it lies, framed, at its place.
    if (frame.isNull())
        PlaceWhenFramed(FramedPlacing(*kept), kFramePolls);
}

void FM_Main::PlaceWhenFramed(FramedPlacing placing, int pollsLeft)
{
    // A window the user has maximised or minimised meanwhile is left so.
    const QScreen* shownOn = screen();
    const Qt::WindowStates userStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!windowHandle() || !shownOn || (windowState() & userStates))
        return;
    if (const std::optional<QRect> place =
            placing.Look(windowHandle()->frameMargins(), geometry(), shownOn->availableGeometry()))
        setGeometry(*place);
    if (!placing.Settled() && pollsLeft > 0)
        QTimer::singleShot(kFramePollMs, this, [this, placing, pollsLeft] { PlaceWhenFramed(placing, pollsLeft - 1); });
}

void FM_Main::BringToFront()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// ---- Bars and closing

void FM_Main::RunButtonClicked()
{
    if (IsFillingControls)
        return;
    CommitPendingInput(this);
    IsFillingControls = kTrue;
    if (!objectGroup_->checkedAction())
        PressObjectButton(0);
    IsFillingControls = kFalse;
    {
        FM_Prerun dialog(this);
        dialog.exec();
    }
    // The run may have brought stored values up to date: the form shows them.
    if (InputForm* form = GetInputForm())
        form->RefreshControls();
    activateWindow();
}

void FM_Main::ME_ViewDCcurves_Click()
{
    if (IsFillingControls)
        return;
    {
        FM_Curves dialog(this);
        dialog.exec();
    }
    activateWindow();
}

void FM_Main::FileBarClicked(int button)
{
    switch (button) {
    case 0: ME_Save_Click(); break;
    case 1: ME_PrintData_Click(); break;
    case 2: ME_PrintResult_Click(); break;
    case 3: ME_ViewDCcurves_Click(); break;
    case 4: close(); break;
    default: break;
    }
    MouseMode = kMouseNormal;
}

void FM_Main::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // The first frame does not wait for the memory of the first drawings,
    // which the program touches on a thread of its own while the user looks
    // at the window (PictureMemory.h): a section window shows two drawings.
    if (!pictureMemoryReserved_) {
        pictureMemoryReserved_ = true;
        QTimer::singleShot(0, this, [this] { ReservePictureMemory(formArea_->size(), 2); });
    }
}

void FM_Main::closeEvent(QCloseEvent* event)
{
    CommitPendingInput(this);
    if (AskSaveChanges()) {
        event->ignore();
        return;
    }
    // A place the settings file cannot take is not worth a message at
    // closing: the window then opens where it stood before.
    WriteWindowPlace({normalGeometry(), isMaximized()}, QString::fromLatin1(kSettingsFileName));
    event->accept();
}
