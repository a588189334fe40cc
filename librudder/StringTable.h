// The string table: the system's numbered texts, ids 100 to 2000.
#pragma once

#include <string_view>

#include "RecordTypes.h"

namespace rudder {

struct TextEntry {
    Long id;
    const char16_t* text;
};

extern const TextEntry kRudderTexts[];
extern const int kRudderTextCount;

// Longest text handed out; longer ones are cut.
constexpr int kMaxTextLength = 2999;

// The text numbered id; empty when the table has none.
std::u16string_view RudderText(Long id);

// Copies text id into buffer when it fits in capacity characters, without a
// terminating zero. Returns the characters written: 0 when the text is
// missing, empty or does not fit (nothing is written then).
Long LoadRudderString(Long id, char16_t* buffer, Long capacity);

}  // namespace rudder
