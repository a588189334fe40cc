/*
 * Reads the login name, host name and kernel release through POSIX calls; GenerateId joins the two
 * names with random digits and the local time, substituting a fixed word for a name that comes
 * back as nullopt.
 */
#include "SystemInfo.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace tamsil::sysinfo {

std::optional<std::string> UserName()
{
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no suggestion, so the buffer then starts at 16384 bytes; each
    // ERANGE doubles it, to 32768 and so on.
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    int error;
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !found || !entry.pw_name)
        return std::nullopt;
    return std::string(entry.pw_name);
}

std::optional<std::string> HostName()
{
    // The extra zeroed byte keeps the name terminated even when gethostname fills all
    // HOST_NAME_MAX bytes.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, HOST_NAME_MAX) != 0)
        return std::nullopt;
    return std::string(name);
}

std::string SystemVersion()
{
    utsname system{};
    int major = 0, minor = 0;
    // A release of "6.8.0-31" gives "6.8"; a failed uname leaves "0.0".
    if (uname(&system) == 0)
        std::sscanf(system.release, "%d.%d", &major, &minor);
    return std::to_string(major) + "." + std::to_string(minor);
}

std::string GenerateId()
{
    const unsigned first = arc4random_uniform(0x10000);
    const unsigned second = arc4random_uniform(0x10000);
    const std::string names = HostName().value_or("DA81") + "." + UserName().value_or("Ombrelin");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, ".%04d.%02d.%02d.%02d.%02d.%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    char random[16];
    std::snprintf(random, sizeof random, "%04X%04X", second, first);
    return random + ("." + names) + stamp;
}

}  // namespace tamsil::sysinfo
