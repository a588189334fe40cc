/*
 * Finds a text by scanning the table from its start, so the first entry with a given id wins, and
 * hands it out as a view into the table or as a copy.
 */
#include "StringTable.h"

#include <algorithm>

namespace rudder {

std::u16string_view RudderText(Long id)
{
    const TextEntry* end = kRudderTexts + kRudderTextCount;
    const TextEntry* found =
        std::find_if(kRudderTexts, end, [id](const TextEntry& e) { return e.id == id; });
    if (found == end)
        return {};
    return std::u16string_view(found->text).substr(0, kMaxTextLength);
}

Long LoadRudderString(Long id, char16_t* buffer, Long capacity)
{
    const std::u16string_view text = RudderText(id);
    const Long n = Long(text.size());
    // The cut length is compared, so an exact fit is accepted.
    if (n == 0 || !buffer || capacity < n)
        return 0;
    std::copy(text.begin(), text.end(), buffer);
    return n;
}

}  // namespace rudder
