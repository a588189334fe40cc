// The user-interface services that the project core and the rule kernel use.
//
// The core and the kernel never include a widget header: whatever they show
// the user (the error list, the status text, message boxes, prompts, menu
// refreshes) goes through this interface. The main window installs its own
// implementation at start-up; tests install a recording fake.
//
// The base class is itself the silent implementation used when nothing is
// installed: it shows nothing, answers every message box with its default
// button (Ok, or Yes), cancels every prompt and ends the program on request.
//
// Texts handed to message boxes break their lines with carriage returns
// (character 13), as the message templates produce them.
#pragma once

#include "RecordTypes.h"

#include <QString>

#include <optional>

// Buttons of a message box; the first one named is the default button.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class MsgIcon { None, Critical, Question, Exclamation, Information };

// The button the user pressed.
enum class MsgAnswer { Ok, Cancel, Yes, No };

enum class CursorShape { Default, Hourglass };

// System colours the core asks for (drawing colour defaults, picture colours).
enum class SystemColorRole { ButtonShadow, ButtonFace, ButtonText, Window };

// The default button of a message box: the one the silent implementation presses.
MsgAnswer DefaultAnswer(MsgButtons buttons);

class UiServices {
public:
    virtual ~UiServices() = default;

    // Appends a line to the main window's error list (carriage returns shown
    // as blanks, at most 40 lines kept, the newest selected), counting it.
    void PostErrorLine(const QString& text);
    // How many error lines have been posted since the program started: a
    // computation compares it before and after to know whether it posted any.
    long ErrorLinesPosted() const { return errorLinesPosted_; }
    // Removes every line of the error list.
    virtual void ClearErrorList();
    // Shows a progress text in the status panel (followed by "..."); an empty
    // text clears it. Lets pending events through once when the text changes.
    virtual void ShowStatusText(const QString& text);
    // The drawing windows' texts in the status panel: the pointer's
    // coordinates, and the name of the item under it (the label is written
    // only when its text changes).
    virtual void ShowPointerPosition(const QString& text);
    virtual void ShowObjectName(const QString& text);

    // A modal message box; returns the button pressed.
    virtual MsgAnswer MessageBox(const QString& text, const QString& title, MsgButtons buttons,
                                 MsgIcon icon);
    // Asks for a line of text; no value when the user cancels.
    virtual std::optional<QString> PromptText(const QString& prompt, const QString& title,
                                              const QString& initialText);

    // Lets pending window events through once.
    virtual void DoEvents();
    // The desktop's warning sound, as a refused typing slip gets.
    virtual void Beep();
    virtual void SetCursorShape(CursorShape shape);
    // A system colour as red + 256 x green + 65536 x blue.
    virtual Long SystemColor(SystemColorRole role);
    // Opens a link (such as a "mailto:" link) with the desktop's program for
    // it; true when the desktop accepted it.
    virtual bool OpenUrl(const QString& url);

    // Enables the object menus and toolbar buttons from the project record
    // and sets its HasHorn, HasDCModel and IsSinglePlate flags.
    virtual void RefreshMenuToolBar();
    // Enables the result commands: printing when either flag is true, the
    // direct-calculation file and curves when the stock flag is true.
    virtual void RefreshMenuButt4Results(Boolean stockFlag, Boolean platingFlag);
    // Repaints the drawing of the current input object where it is visible.
    virtual void RefreshCurrentGraphic();
    // Rebuilds the main window's caption from the project and its state.
    virtual void RefreshCaption();
    // Brings the Edit menu's undo item in step with the undo label.
    virtual void RefreshUndoMenu();
    // The coupling form's key defaults, run before the cone coupling is
    // computed: WithKey becomes the opposite of WithLockKey.
    virtual void AffectConeKeyVals();

    // Ends the program at once. A test fake may record the call and return,
    // so callers return right after it.
    virtual void EndProgram();

protected:
    // Shows a posted error line; PostErrorLine has counted it.
    virtual void AppendErrorLine(const QString& text);

private:
    long errorLinesPosted_ = 0;
};

// The installed implementation, or the silent one when none is installed.
UiServices& Ui();

// Installs an implementation (not owned; it must outlive its use). Passing
// nullptr goes back to the silent implementation.
void InstallUi(UiServices* services);
