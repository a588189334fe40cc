// Messages the library shows to the user.
#pragma once

#include <string>

namespace tamsil {

enum class MessageIcon { Information, None };

// Shows text in a message box with no owner window and waits for the user to
// close it. Without a widget application on this thread, or on the offscreen
// platform (tests, batch runs), nobody could answer the box: the text goes to
// standard error instead and the call returns at once.
void ShowLibraryMessage(const std::string& text, const std::string& caption = {},
                        MessageIcon icon = MessageIcon::Information);

// True when a widget application runs on the calling thread, so that dialogs
// can be shown.
bool CanShowDialogs();

}  // namespace tamsil
