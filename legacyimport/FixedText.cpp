/*
 * Searches, copies and formats blank-padded text by 1-based positions, clipping ranges that reach
 * outside it.
 */
#include "FixedText.h"

#include <algorithm>
#include <cstdio>

namespace ledrin {

int TrimmedLength(std::string_view text)
{
    int length = int(text.size());
    while (length > 0 && (text[size_t(length - 1)] == ' ' || text[size_t(length - 1)] == '\0'))
        --length;
    return length;
}

int FindCharacter(std::string_view text, char c, int from, int to)
{
    if (to < from)
        return from;
    const int last = std::min(to, int(text.size()));
    for (int p = std::max(from, 1); p <= last; ++p)
        if (text[size_t(p - 1)] == c)
            return p;
    return to + 1;
}

void CopySubstring(std::string_view text, int first, int last, std::span<char> target)
{
    if (last < first)
        return;
    std::fill(target.begin(), target.end(), ' ');
    const int from = std::max(first, 1);
    const int to = std::min(last, int(text.size()));
    // A first below 1 shifts the text right: with first = -1, character 1 lands in target[2],
    // behind two blanks.
    for (int p = from; p <= to && size_t(p - first) < target.size(); ++p)
        target[size_t(p - first)] = text[size_t(p - 1)];
}

std::string FormatIntegerField(long value, int width)
{
    char field[32];
    // The buffer holds any long, but a width above 31 yields 31 characters.
    std::snprintf(field, sizeof field, "%*ld", width, value);
    return field;
}

}  // namespace ledrin
