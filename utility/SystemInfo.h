// The user, the computer and the system, and identifiers made from them.
#pragma once

#include <optional>
#include <string>

namespace tamsil::sysinfo {

// The login name of the user running the program (password database).
std::optional<std::string> UserName();
// The computer's host name.
std::optional<std::string> HostName();
// "major.minor" of the running kernel.
std::string SystemVersion();
// "RRRRrrrr.computer.user.YYYY.MM.DD.hh.mm.ss": two random 16-bit values in
// hexadecimal, the names (or "DA81" and "Ombrelin" when they cannot be read)
// and the local date and time.
std::string GenerateId();

}  // namespace tamsil::sysinfo
