/*
 * Supplies the silent behaviour of the user-interface services and the one pointer that decides
 * which object Ui() hands out. A reference kept from an earlier Ui() call does not follow a later
 * InstallUi.
 */
#include "UiServices.h"

#include <cstdlib>

namespace {

UiServices silentUi;
UiServices* installedUi = nullptr;

} // namespace

MsgAnswer DefaultAnswer(MsgButtons buttons)
{
    // Without a default case a compiler can warn when a button set is added and not handled here.
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Yes;
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        break;
    }
    return MsgAnswer::Ok;
}

void UiServices::PostErrorLine(const QString& text)
{
    // Counting sits outside the virtual call, so an override cannot skip it. The count belongs to
    // the object: a before-and-after comparison holds only while the same implementation stays
    // installed.
    ++errorLinesPosted_;
    AppendErrorLine(text);
}

void UiServices::AppendErrorLine(const QString&) {}

void UiServices::ClearErrorList() {}

void UiServices::ShowStatusText(const QString&) {}

void UiServices::ShowPointerPosition(const QString&) {}

void UiServices::ShowObjectName(const QString&) {}

MsgAnswer UiServices::MessageBox(const QString&, const QString&, MsgButtons buttons, MsgIcon)
{
    return DefaultAnswer(buttons);
}

std::optional<QString> UiServices::PromptText(const QString&, const QString&, const QString&)
{
    // No value means cancelled, which callers can tell apart from an empty text that was
    // confirmed.
    return std::nullopt;
}

void UiServices::DoEvents() {}

void UiServices::Beep() {}

void UiServices::SetCursorShape(CursorShape) {}

// The classic desktop colours, for runs without a window.
Long UiServices::SystemColor(SystemColorRole role)
{
    switch (role) {
    case SystemColorRole::ButtonShadow:
        return 0x808080;
    case SystemColorRole::ButtonFace:
        return 0xC0C0C0;
    case SystemColorRole::ButtonText:
        return 0x000000;
    case SystemColorRole::Window:
        break;
    }
    return 0xFFFFFF;
}

bool UiServices::OpenUrl(const QString&)
{
    return false;
}

void UiServices::RefreshMenuToolBar() {}

void UiServices::RefreshMenuButt4Results(Boolean, Boolean) {}

void UiServices::RefreshCurrentGraphic() {}

void UiServices::RefreshCaption() {}

void UiServices::RefreshUndoMenu() {}

void UiServices::AffectConeKeyVals() {}

void UiServices::EndProgram()
{
    // Exit handlers and static destructors still run, but local objects of the calling functions
    // are not destroyed.
    std::exit(EXIT_FAILURE);
}

UiServices& Ui()
{
    return installedUi ? *installedUi : silentUi;
}

void InstallUi(UiServices* services)
{
    installedUi = services;
}
