#include "ProgramStart.h"

#include "MainWindow.h"
#include "SingleInstance.h"

#include "core/DrawingDefaults.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/LibraryBinding.h"
#include "core/Messages.h"
#include "core/RudderFile.h"
#include "core/RudderIni.h"
#include "core/UtilityWrappers.h"
#include "core/MessageTexts.h"
#include "graphics/TraceOptions.h"
#include "kernel/ProjectOpening.h"

#include <QDir>

#include <cstdlib>

namespace {

void StartNewProject()
{
    NewProject(Project);
    PathSettings.CurrentDB.clear();
}

// Reads the project file named at start-up; a file that is not a rudder
// data file is replaced by one the user chooses. False when none is chosen.
// repair: as OpenRudderFile gives it.
bool OpenStartProject(std::optional<OpeningRepair>& repair)
{
    if (!FileExist(PathSettings.CurrentDB)) {
        StartNewProject();
        return true;
    }
    if (!IsRudderFile(PathSettings.CurrentDB)) {
        ShowMessage(MessageText(Message::kDatabaseOnStartInvalid));
        PathSettings.CurrentDB = AskFileName(QStringLiteral("rud"), QString(), QStringLiteral("Select database"),
                                             FormatRudderText(StringId(100)), false);
        if (!FileExist(PathSettings.CurrentDB))
            return false;
        if (PathSettings.BAKFile != 0)
            BackupRudderFile(PathSettings.CurrentDB, QStringLiteral(".bak"));
    }
    // A file refused while reading never becomes the current file.
    if (OpenRudderFile(PathSettings.CurrentDB, Project, &repair) <= 0)
        StartNewProject();
    return true;
}

// The steps up to the project being read; false when the program must end.
bool PrepareProject(const QStringList& arguments, const std::vector<LibraryVersionQuery>& libraries,
                    std::optional<OpeningRepair>& repair)
{
    // A relative name on the command line is meant from where the program
    // was started, not from the work folder.
    const QDir startFolder = QDir::current();
    TraceInfo.Style.DrawingScale = kScreenScale;
    InitDrawingColors(TraceInfo, kTrue);
    if (!CheckRegionalSettings())
        return false;
    ReadRudderIniConfig(QString::fromLatin1(kSettingsFileName), PathSettings);
    ChangeDirectory(PathSettings.WorkPath);
    const QString firstWord = ParseArguments(arguments, DebugMode);
    if (!CheckLibraryVersions(libraries))
        return false;
    if (FileExtension(firstWord) == QStringLiteral("rud"))
        PathSettings.CurrentDB = QDir::cleanPath(startFolder.absoluteFilePath(firstWord));
    return OpenStartProject(repair);
}

}  // namespace

std::optional<int> Main(FM_Main& window, SingleInstance& instance, const QStringList& arguments,
                        const std::vector<LibraryVersionQuery>& libraries)
{
    IsFillingControls = kTrue;
    if (!instance.Claim([&window] { window.BringToFront(); }))
        return EXIT_SUCCESS;
    CursorHourglass();
    bool ready = false;
    std::optional<OpeningRepair> repair;
    try {
        ready = PrepareProject(arguments, libraries, repair);
    } catch (const LibraryError& error) {
        // A library the program cannot do without is missing.
        ShowMessage(QString::fromLocal8Bit(error.what()) + MessageText(Message::kMustEnd));
    }
    if (!ready) {
        CursorDefault();
        return EXIT_FAILURE;
    }

    window.DoEvents();
    IsModified = kFalse;
    IsFillingControls = kFalse;
    InitDrawingStyle(TraceInfo.Style);
    MouseState2 = 0;
    MouseMode = kMouseNormal;
    TraceInfo.CurrentObject = 1;
    // The long work is done: the window shows with the normal pointer, and
    // does not load the animated wait pointer for its first frame.
    CursorDefault();
    // The menus, bars and form follow the project before the window shows,
    // so that its first frame is the settled one, painted by the event loop.
    // Showing a form processes the window's events but holds back input: a
    // form shown after the window would paint the first frame there, ahead
    // of the pointer's entry, and the question Qt then asks the display
    // server about the pointer would wait until the server had taken in the
    // whole frame.
    window.RefreshMenuToolBar();
    window.ShowInputForm(window.GetInputForm());
    window.ShowAtKeptPlace();
    // A repair made while reading is a change the file does not hold yet.
    if (repair && Project.ShipData.IsRudderData != kFalse)
        RecordOpeningRepair(*repair);
    window.RefreshCaption();
    if (Project.ShipData.IsRudderData == kFalse)
        window.NozzleNotice();
    return std::nullopt;
}
