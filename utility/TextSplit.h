// Splitting texts into numbers or tokens, and text to UTF-16.
#pragma once

#include <cstdint>

namespace tamsil::textsplit {

// The separators of both splitters: tab, comma, blank, semicolon, "=".
inline constexpr const char* kSeparators = "\t, ;=";

// Splits text in place (NULs written after each token read) and reads up to
// maximum tokens as numbers with "." as the decimal point whatever the locale;
// a token that is no number gives the value of its leading number part, or 0.
int32_t ReadValues(char* text, double* values, int32_t maximum);
// The same splitting; stores each token's 1-based position in the text.
int32_t TokenPositions(char* text, int32_t* positions, int32_t maximum);

// UTF-16 units of text into buffer (see Tamsil_ConvertStringtoUnicode).
int32_t ToUtf16(const char* text, char16_t* buffer, int32_t capacity);

}  // namespace tamsil::textsplit
