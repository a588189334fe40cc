// Messages of the legacy import library.
//
// The library never opens a window: every message goes to a sink, by default
// the standard error stream. The failure is reported to the caller through
// the import's status as well, so the program shows its own message.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ledrin {

using MessageSink = std::function<void(const std::string& text)>;

// Hands the text, without its trailing blanks and NULs, to the sink.
void ShowTextMessage(std::string_view text);

// Replaces the sink; an empty function restores the standard error stream.
void SetMessageSink(MessageSink sink);

}  // namespace ledrin
