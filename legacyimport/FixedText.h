// Texts of fixed length, padded with blanks, as the record file holds them.
// Positions count from 1.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ledrin {

// The position of the last character that is neither a blank nor a NUL; 0
// when there is none.
int TrimmedLength(std::string_view text);

// The first position p from `from` to `to` at which text holds c; to + 1 when
// there is none, `from` when to < from. Positions outside the text never match.
int FindCharacter(std::string_view text, char c, int from, int to);

// When last >= first, target := characters first to last of text (only
// those inside it), padded with blanks or cut to the target's length;
// otherwise target is left as it is.
void CopySubstring(std::string_view text, int first, int last, std::span<char> target);

// The value right-aligned in a field of the given width (wider when it needs
// more room).
std::string FormatIntegerField(long value, int width);

}  // namespace ledrin
