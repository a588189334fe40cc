// Installing TrueType fonts for the user.
#pragma once

#include <optional>
#include <string>

namespace tamsil::fonts {

// The full name (name id 4, Macintosh platform) of a TrueType file: empty
// when it has no such record, nothing when the file is not a readable
// TrueType file (no complete "name" table entry).
std::optional<std::string> ReadTrueTypeFullName(const std::string& path);

// Copies the font file into the user's font folder and makes it known to the
// running program and to fontconfig. A file that is not TrueType, or a copy
// that fails, is refused with a message.
bool InstallTrueType(const std::string& path);

}  // namespace tamsil::fonts
