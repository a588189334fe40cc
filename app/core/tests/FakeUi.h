// A recording stand-in for the main window's user-interface services.
//
// Constructing a FakeUi installs it; destroying it puts the silent services
// back. Every call is recorded in `calls` as one line ("Name: argument|...");
// the error list and the status texts are also kept as the window would hold
// them. Message boxes and prompts take their answers from the scripts, in
// order; with a script empty a box gets its default button and a prompt is
// cancelled.
#pragma once

#include "core/UiServices.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class FakeUi : public UiServices {
public:
    struct Box {
        QString text;
        QString title;
        MsgButtons buttons;
        MsgIcon icon;
    };

    QStringList calls;          // every call, in order
    QStringList errorList;      // the error list's lines, cleared by ClearErrorList
    QStringList statusTexts;    // every status text shown
    QString pointerPosition;    // the status panel's coordinates
    QString objectName;         // the status panel's name of the item under the pointer
    std::vector<Box> boxes;     // every message box shown
    int endProgramCalls = 0;
    bool openUrlAnswer = true;  // what OpenUrl answers

    std::deque<MsgAnswer> boxAnswers;    // script for MessageBox
    std::deque<QString> promptAnswers;   // script for PromptText; a null QString cancels

    FakeUi() { InstallUi(this); }
    ~FakeUi() override { InstallUi(nullptr); }
    FakeUi(const FakeUi&) = delete;
    FakeUi& operator=(const FakeUi&) = delete;

    void AppendErrorLine(const QString& text) override
    {
        calls << "PostErrorLine: " + text;
        errorList << text;
    }

    void ClearErrorList() override
    {
        calls << "ClearErrorList";
        errorList.clear();
    }

    void ShowPointerPosition(const QString& text) override { pointerPosition = text; }

    void ShowObjectName(const QString& text) override
    {
        if (text != objectName)
            calls << "ShowObjectName: " + text;
        objectName = text;
    }

    void ShowStatusText(const QString& text) override
    {
        calls << "ShowStatusText: " + text;
        statusTexts << text;
    }

    MsgAnswer MessageBox(const QString& text, const QString& title, MsgButtons buttons,
                         MsgIcon icon) override
    {
        calls << "MessageBox: " + text + "|" + title;
        boxes.push_back({text, title, buttons, icon});
        if (boxAnswers.empty())
            return DefaultAnswer(buttons);
        MsgAnswer answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }

    std::optional<QString> PromptText(const QString& prompt, const QString& title,
                                      const QString& initialText) override
    {
        calls << "PromptText: " + prompt + "|" + title + "|" + initialText;
        if (promptAnswers.empty())
            return std::nullopt;
        QString answer = promptAnswers.front();
        promptAnswers.pop_front();
        if (answer.isNull())
            return std::nullopt;
        return answer;
    }

    void DoEvents() override { calls << "DoEvents"; }

    void Beep() override { calls << "Beep"; }

    void SetCursorShape(CursorShape shape) override
    {
        calls << (shape == CursorShape::Hourglass ? "SetCursorShape: hourglass"
                                                  : "SetCursorShape: default");
    }

    Long SystemColor(SystemColorRole role) override
    {
        return UiServices::SystemColor(role);
    }

    bool OpenUrl(const QString& url) override
    {
        calls << "OpenUrl: " + url;
        return openUrlAnswer;
    }

    void RefreshMenuToolBar() override { calls << "RefreshMenuToolBar"; }

    void RefreshMenuButt4Results(Boolean stockFlag, Boolean platingFlag) override
    {
        calls << QString("RefreshMenuButt4Results: %1|%2").arg(stockFlag).arg(platingFlag);
    }

    void RefreshCurrentGraphic() override { calls << "RefreshCurrentGraphic"; }

    void RefreshCaption() override { calls << "RefreshCaption"; }

    void RefreshUndoMenu() override { calls << "RefreshUndoMenu"; }

    void AffectConeKeyVals() override { calls << "AffectConeKeyVals"; }

    // Records the request and returns: the caller goes on to its own return.
    void EndProgram() override
    {
        calls << "EndProgram";
        ++endProgramCalls;
    }
};
