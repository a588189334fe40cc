// The main window FM_Main: menus, the three button bars at the left (file
// commands, the computation, the nine input objects), the area where the
// input forms go, and the status panel with the error list. It is also the
// program's user-interface services: the core and the kernel reach the user
// through it.
#pragma once

#include "core/UiServices.h"
#include "core/WindowPlace.h"

#include <QMainWindow>

#include <array>
#include <functional>

class InputForm;
class InputFormArea;
class QAction;
class QActionGroup;
class QToolBar;
class StatusPanel;

// The input objects 1 to 9, each with its button on the object bar (button
// i - 1) and its item in the "R&udder" menu.
inline constexpr int kObjectCount = 9;

class FM_Main : public QMainWindow, public UiServices {
public:
    FM_Main();
    ~FM_Main() override;

    // ---- User-interface services
    void ClearErrorList() override;
    void ShowStatusText(const QString& text) override;
    void ShowPointerPosition(const QString& text) override;
    void ShowObjectName(const QString& text) override;
    MsgAnswer MessageBox(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon) override;
    std::optional<QString> PromptText(const QString& prompt, const QString& title,
                                      const QString& initialText) override;
    void DoEvents() override;
    void Beep() override;
    void SetCursorShape(CursorShape shape) override;
    Long SystemColor(SystemColorRole role) override;
    bool OpenUrl(const QString& url) override;
    void RefreshMenuToolBar() override;
    void RefreshMenuButt4Results(Boolean stockFlag, Boolean platingFlag) override;
    void RefreshCurrentGraphic() override;
    void RefreshCaption() override;
    void RefreshUndoMenu() override;
    void AffectConeKeyVals() override;
    void EndProgram() override;

    // Someone standing in for the user at message boxes: when set, it gets
    // every box instead of the screen and its answer is the button pressed.
    using BoxAnswerer = std::function<MsgAnswer(const QString& text, const QString& title, MsgButtons buttons,
                                                MsgIcon icon)>;
    void SetBoxAnswerer(BoxAnswerer answerer);

    // ---- Input objects and forms
    // The object button (0 to 8) pressed, or its "R&udder" menu item chosen.
    void ObjectButtonPressed(int button);
    // Shows the form of the current object with the menus, buttons and
    // caption refreshed, the error list cleared; a drawing window shown for a
    // project without a drawing extent gets one from the ship's length. The
    // form opens on its first page, unless the user's place is kept: a save
    // leaves the page, the row and the section where the user works.
    enum class FormPlace { kFirstPage, kKept };
    void RefreshActiveForm(FormPlace place = FormPlace::kFirstPage);
    // The input form of the object (the current one when not given), made
    // the first time it is asked for; null for an object without a form.
    InputForm* GetInputForm(Long object = -1);
    // Shows the form (docked with its drawing window, its drawing refreshed,
    // its controls filled), or the object's name when there is no form.
    void ShowInputForm(InputForm* form);
    // Docks the form in the form area.
    void PlaceInputForm(InputForm* form);
    // The form area, where the forms and their drawing windows are.
    InputFormArea* FormArea() const { return formArea_; }
    // Shows the window where it stood when it was last closed, moved and
    // shrunk where needed so that it lies, with its frame, in the screen's
    // available area; on the first start it is maximised over that area.
    void ShowAtKeptPlace();
    // Brings the window to the front (a second start of the program asks it).
    void BringToFront();

    // ---- Commands of the file bar, the menus and the run bar
    void ME_New_Click();
    void ME_Load_Click();
    // Save and Save as return true when the project was written.
    bool ME_Save_Click();
    bool ME_SaveAs_Click();
    void ME_EditUndo_Click();
    void ME_About_Click();
    // Print Data and Print Result, from the menu or the file bar.
    void ME_PrintData_Click();
    void ME_PrintResult_Click();
    void RunButtonClicked();
    // The direct-calculation curves of the last stock computation.
    void ME_ViewDCcurves_Click();
    // Starts a new project and says that steering-nozzle files are no longer
    // opened (the file read held one).
    void NozzleNotice();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Gives the window its icon after its first frame.
    void paintEvent(QPaintEvent* event) override;
    void AppendErrorLine(const QString& text) override;

private:
    void CreateMenus();
    void CreateButtonBars();
    QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, QKeySequence shortcut = {});
    QAction* AddBarButton(QToolBar* bar, const QString& name, const QString& text);
    // The object's name on its button; empty outside 1 to 9.
    static QString ObjectName(Long object);
    void SetObjectEnabled(int button, bool enabled);
    void PressObjectButton(int button);
    // Asks whether to save a modified project; true when the command that
    // asked is to be abandoned.
    bool AskSaveChanges();
    void FileBarClicked(int button);
    // After a save: the caption without " *" and no Undo; the form and its
    // drawing are shown again only when the save's rebuild of the plates
    // changed the project.
    void RefreshAfterSave(bool projectChanged);
    QWidget* BoxParent();
    // Places the window at the kept place again, its frame inside the
    // screen's available area, once the window system tells the frame and
    // as long as the window does not lie there: looked at every
    // kFramePollMs, pollsLeft times more at most, until it has settled.
    void PlaceWhenFramed(FramedPlacing placing, int pollsLeft);
    static constexpr int kFramePollMs = 25;
    static constexpr int kFramePolls = 120;

    StatusPanel* statusPanel_ = nullptr;
    InputFormArea* formArea_ = nullptr;
    std::array<InputForm*, kObjectCount + 1> forms_{};  // by object; 0 shares the form of 1
    QAction* undoItem_ = nullptr;
    QAction* printResultItem_ = nullptr;
    QAction* dcCurvesItem_ = nullptr;
    QAction* dcFileItem_ = nullptr;
    std::array<QAction*, 5> fileButtons_{};
    std::array<QAction*, kObjectCount> objectItems_{};
    std::array<QAction*, kObjectCount> objectButtons_{};
    QActionGroup* objectGroup_ = nullptr;
    BoxAnswerer answerer_;
    bool pictureMemoryReserved_ = false;
};

// The name Save as proposes in the folder: "Copy of " and the current file's
// name (or "New rudder file " without a current file), with " (2)", " (3)"
// ... added while a file of that name exists there.
QString ProposedSaveAsName(const QString& currentDB, const QString& folder);
