#pragma once

#include <filesystem>

namespace engine {

// Where the user's data and settings live, the XDG way: $XDG_DATA_HOME and
// $XDG_CONFIG_HOME when they are absolute paths, else ~/.local/share and
// ~/.config. The home is $HOME or, when that is unset or empty (a service,
// a cleaned environment), the home the password database gives the user,
// as other programs find it.
class UserDirectories {
public:
    // Empty when there is no home to be found.
    static std::filesystem::path DataHome();
    static std::filesystem::path ConfigHome();
    static std::filesystem::path Home();
};

} // namespace engine
