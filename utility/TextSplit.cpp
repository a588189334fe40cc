/*
 * Splits a writable text at its separators with one shared loop, whose callback stores either a
 * number or a position for each token; a separate function converts whole texts to UTF-16.
 */
#include "TextSplit.h"

#include <QString>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace tamsil::textsplit {

namespace {

// The C locale, so that "." is the decimal point whatever the user's locale.
locale_t NumberLocale()
{
    // Created at the first call and kept for the whole run, so parsing many tokens does not create
    // a locale each time.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

// Calls store(token, ordinal) for each token, up to maximum; gives the count.
template <class Store>
int32_t ForEachToken(char* text, int32_t maximum, Store store)
{
    int32_t count = 0;
    char* rest = nullptr;
    for (char* token = strtok_r(text, kSeparators, &rest); token;
         token = strtok_r(nullptr, kSeparators, &rest)) {
        store(token, count++);
        // Tested after storing, so maximum must be at least 1, which both callers check. Stopping
        // here leaves the rest of the text unsplit. strtok_r skips runs of separators: "1,,2"
        // gives two tokens, not three.
        if (count == maximum)
            break;
    }
    return count;
}

}  // namespace

int32_t ReadValues(char* text, double* values, int32_t maximum)
{
    if (!text || !values || maximum <= 0)
        return 0;
    return ForEachToken(text, maximum, [&](const char* token, int32_t k) {
        values[k] = strtod_l(token, nullptr, NumberLocale());
    });
}

int32_t TokenPositions(char* text, int32_t* positions, int32_t maximum)
{
    if (!text || !positions || maximum <= 0)
        return 0;
    return ForEachToken(text, maximum, [&](const char* token, int32_t k) {
        // For "ab, cd" the second token starts at offset 4 and is stored as 5.
        positions[k] = int32_t(token - text) + 1;
    });
}

int32_t ToUtf16(const char* text, char16_t* buffer, int32_t capacity)
{
    if (!text || capacity < 0)
        return 0;
    const QString converted = QString::fromLocal8Bit(text);
    const auto needed = int32_t(converted.size());
    if (capacity == 0)
        return needed;
    if (!buffer || needed > capacity)
        return 0;
    std::memcpy(buffer, converted.utf16(), size_t(needed) * sizeof(char16_t));
    return needed;
}

}  // namespace tamsil::textsplit
