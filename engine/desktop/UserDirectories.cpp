#include "UserDirectories.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The user's home in the password database, or nothing.
fs::path PasswordHome()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry {};
    passwd* found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE
        && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !found || !found->pw_dir || !fs::path(found->pw_dir).is_absolute())
        return {};
    return found->pw_dir;
}

// $variable when it is absolute (a relative one is to be ignored, as if
// unset), else `fallback` below the home.
fs::path XdgHome(const char* variable, const fs::path& fallback)
{
    const char* value = std::getenv(variable);
    if (value && fs::path(value).is_absolute())
        return value;
    const fs::path home = UserDirectories::Home();
    return home.empty() ? fs::path() : home / fallback;
}

} // namespace

fs::path UserDirectories::Home()
{
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) : PasswordHome();
}

fs::path UserDirectories::DataHome() { return XdgHome("XDG_DATA_HOME", fs::path(".local") / "share"); }

fs::path UserDirectories::ConfigHome() { return XdgHome("XDG_CONFIG_HOME", ".config"); }

} // namespace engine
