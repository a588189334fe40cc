// The main window's project commands: New, Open (with the import of a
// DOS-era project), Save, Save as, the question whether to save changes,
// Undo, the steering-nozzle notice and the About box.
#include "AboutBox.h"
#include "MainWindow.h"

#include "core/DisplayState.h"
#include "core/GeneralTools.h"
#include "core/Globals.h"
#include "core/LegacyImport.h"
#include "core/LibraryBinding.h"
#include "core/Messages.h"
#include "core/ProjectDefaults.h"
#include "core/RudderFile.h"
#include "core/RudderIni.h"
#include "core/UtilityWrappers.h"
#include "core/MessageTexts.h"
#include "forms/FM_GenData.h"
#include "forms/InputForm.h"
#include "forms/FormTools.h"
#include "kernel/BladePreparation.h"
#include "kernel/PlateRebuild.h"
#include "kernel/ProjectCommit.h"
#include "kernel/ProjectOpening.h"

#include <QDir>

namespace {

// The general-data form's lists follow the rule set of the project now held;
// a project opened or begun starts on its first page.
void RebuildRuleSetLists(FM_Main& window, bool firstPage)
{
    auto* general = dynamic_cast<FM_GenData*>(window.GetInputForm(1));
    if (!general)
        return;
    if (firstPage)
        general->ShowFirstPage();
    general->DisplayBSD4RuleSet();
}

const QString kRudderExtension = QStringLiteral("rud");

QString SettingsFile()
{
    return QString::fromLatin1(kSettingsFileName);
}

// The filter of the rudder data files, "Zodoze (*.rud)|*.rud|".
QString RudderFilter()
{
    return FormatRudderText(StringId(100));
}

Boolean BackupFlag()
{
    return ToBoolean(PathSettings.BAKFile != 0);
}

// The message for an import that did not give a whole project.
QString ImportFailureTemplate(LegacyImportStatus status)
{
    switch (status) {
    case LegacyImportStatus::FileMissing: return MessageText(Message::kImportFileMissing);
    case LegacyImportStatus::ReadError: return MessageText(Message::kImportReadError);
    case LegacyImportStatus::NoGeneralData:
    case LegacyImportStatus::NoRudderData: return MessageText(Message::kImportNotARudderProject);
    case LegacyImportStatus::Done: break;
    }
    return QString();
}

// Imports the DOS-era project into a new project and writes it to the new
// data file. The current project is replaced only when the import was
// complete and the new file holds it.
bool ImportLegacyProject(const QString& legacyPath, QString& newPath)
{
    TY_Rudder imported;
    NewRudderDefaults(imported);
    LegacyImportStatus status = LegacyImportStatus::FileMissing;
    try {
        status = ImportRulFile(legacyPath, imported);
    } catch (const LibraryError& error) {
        // The import library is loaded at the first import: when it cannot
        // be, or is of another version, the import says so and the project
        // stays as it was.
        ShowMessage(QString::fromLocal8Bit(error.what()));
        return false;
    }
    if (status != LegacyImportStatus::Done) {
        ShowMessage(ImportFailureTemplate(status), {legacyPath});
        return false;
    }
    // As opening the new file will give them.
    PrepareReadProject(imported);
    if (!SaveRudderFileAs(newPath, QString(), imported, BackupFlag()))
        return false;
    Project = imported;
    SetRuleFlags(Project.ShipData.RuleSet);
    return true;
}

}  // namespace

QString ProposedSaveAsName(const QString& currentDB, const QString& folder)
{
    const QString base = FileNameOfPath(StripExtension(currentDB)).trimmed();
    const bool hasFile = !currentDB.isEmpty();
    QString name = FormatRudderText(StringId(hasFile ? 101 : 103), {base, kRudderExtension});
    for (int n = 2; FileExist(QDir(folder).filePath(name)); ++n)
        name = FormatRudderText(StringId(hasFile ? 102 : 104), {base, n, kRudderExtension});
    return name;
}

bool FM_Main::AskSaveChanges()
{
    ChangeDirectory(PathSettings.WorkPath);
    if (!IsModified)
        return false;
    const MsgAnswer answer =
        MessageBox(FormatRudderText(StringId(107), {PathSettings.CurrentDB}), ApplicationTitle(),
                   MsgButtons::YesNoCancel, MsgIcon::Question);
    if (answer == MsgAnswer::Cancel)
        return true;
    // Changes that were to be saved and were not stay in the program.
    if (answer == MsgAnswer::Yes && !ME_Save_Click())
        return true;
    UndoLabel.clear();
    return false;
}

void FM_Main::ME_New_Click()
{
    CommitPendingInput(this);
    if (IsModified && AskSaveChanges())
        return;
    IsModified = kFalse;
    UndoLabel.clear();
    PathSettings.CurrentDB.clear();
    NewProject(Project);
    IsInlandRules = kFalse;
    IsCSRRules = kFalse;
    IsYachtRules = kFalse;
    TraceInfo.CurrentObject = 1;
    RefreshMenuButt4Results(kFalse, kFalse);
    RebuildRuleSetLists(*this, true);
    RefreshActiveForm();
}

void FM_Main::ME_Load_Click()
{
    CommitPendingInput(this);
    if (IsModified && AskSaveChanges())
        return;
    IsFillingControls = kTrue;
    const QString startFolder = QDir::currentPath();
    ChangeDirectory(PathSettings.WorkPath);
    auto giveUp = [&] {
        ChangeDirectory(startFolder);
        IsFillingControls = kFalse;
    };

    QString chosen = AskFileName(kRudderExtension, QString(), QStringLiteral("Open"),
                                 RudderFilter() + QStringLiteral("Dos Database (*.rul)|*.rul|All files (*)|*|"), false);
    if (chosen.isEmpty())
        return giveUp();
    DoEvents();
    PathSettings.WorkPath = PathOfFile(chosen);
    WriteWorkPath(PathSettings, SettingsFile());

    const QString extension = FileExtension(chosen);
    std::optional<OpeningRepair> repair;
    if (extension == QStringLiteral("rul")) {
        QString newName = AskFileName(kRudderExtension, StripExtension(chosen) + QStringLiteral(".rud"),
                                      QStringLiteral("Save as"), RudderFilter(), true);
        if (newName.isEmpty() || !ImportLegacyProject(chosen, newName))
            return giveUp();
        chosen = newName;
    } else if (extension == kRudderExtension) {
        if (OpenRudderFile(chosen, Project, &repair) <= 0)
            return giveUp();
    } else {
        // Neither a data file nor a DOS-era project: nothing is read.
        ShowMessage(int(108), {chosen});
        return giveUp();
    }

    IsModified = kFalse;
    UndoLabel.clear();
    PathSettings.CurrentDB = chosen;
    if (Project.ShipData.IsRudderData != kFalse) {
        TraceInfo.CurrentObject = 1;
        RefreshMenuButt4Results(kFalse, kFalse);
        // A repair made while reading is a change the file does not hold yet.
        if (repair)
            RecordOpeningRepair(*repair);
        RebuildRuleSetLists(*this, true);
        for (InputForm* form : forms_)
            if (form)
                form->ReInit();
    } else {
        IsFillingControls = kFalse;
        NozzleNotice();
    }
    IsFillingControls = kFalse;
    RefreshActiveForm();
}

bool FM_Main::ME_Save_Click()
{
    CommitPendingInput(this);
    if (PathSettings.CurrentDB.isEmpty())
        return ME_SaveAs_Click();
    const bool bladeCurrent = BladeDataCurrent(Project.RudderData);
    if (!RebuildPlatesForSave(PathSettings.CurrentDB)
        || !SaveRudderFile(PathSettings.CurrentDB, Project, BackupFlag()))
        return false;
    UndoLabel.clear();
    IsModified = kFalse;
    RefreshAfterSave(!bladeCurrent);
    return true;
}

bool FM_Main::ME_SaveAs_Click()
{
    CommitPendingInput(this);
    ChangeDirectory(PathSettings.WorkPath);
    const QString proposed = ProposedSaveAsName(PathSettings.CurrentDB, QDir::currentPath());
    QString chosen = AskFileName(kRudderExtension, QDir::current().filePath(proposed), QStringLiteral("Save as"),
                                 RudderFilter(), true);
    if (chosen.isEmpty())
        return false;
    PathSettings.WorkPath = PathOfFile(chosen);
    WriteWorkPath(PathSettings, SettingsFile());
    // The new file keeps the current file's header block, as a copy of it would.
    const bool bladeCurrent = BladeDataCurrent(Project.RudderData);
    if (!RebuildPlatesForSave(PathSettings.CurrentDB)
        || !SaveRudderFileAs(chosen, PathSettings.CurrentDB, Project, BackupFlag()))
        return false;
    PathSettings.CurrentDB = chosen;
    UndoLabel.clear();
    IsModified = kFalse;
    RefreshAfterSave(!bladeCurrent);
    return true;
}

void FM_Main::RefreshAfterSave(bool projectChanged)
{
    if (projectChanged) {
        RefreshActiveForm(FormPlace::kKept);
        return;
    }
    // The form and its drawing show the project as it was saved: the error
    // list, the caption and the Undo item are all that change.
    PostError(0);
    RefreshUndoMenu();
    RefreshCaption();
}

void FM_Main::ME_EditUndo_Click()
{
    DiscardPendingInput(this);
    UndoProjectChange();
    RebuildRuleSetLists(*this, false);
    RefreshActiveForm();
}

void FM_Main::NozzleNotice()
{
    const QString kept = PathSettings.CurrentDB;
    ME_New_Click();
    MessageBox(MessageText(Message::kNozzleDiscontinued).arg(kept),
               MessageText(Message::kNozzleNoteTitle).arg(ApplicationTitle()), MsgButtons::Ok, MsgIcon::Information);
}

void FM_Main::ME_About_Click()
{
    FM_AboutRud about(this);
    about.exec();
}
