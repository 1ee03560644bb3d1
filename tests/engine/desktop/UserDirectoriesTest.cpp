#include "engine/desktop/UserDirectories.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The home the password database gives the user running the tests.
fs::path PasswordHome()
{
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? fs::path(entry->pw_dir) : fs::path();
}

struct HomeCase {
    const char* name;
    std::optional<std::string> home;
    std::optional<std::string> dataHome;
    std::optional<std::string> configHome;
    fs::path data; // empty: the password database's home, then .local/share
    fs::path config; // empty: the password database's home, then .config
};

class UserDirectoriesTest : public testing::TestWithParam<HomeCase> {
protected:
    void SetUp() override
    {
        for (const char* name : NAMES)
            if (const char* value = std::getenv(name))
                saved.emplace_back(name, value);
    }
    void TearDown() override
    {
        for (const char* name : NAMES)
            unsetenv(name);
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    static void Set(const char* name, const std::optional<std::string>& value)
    {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    static constexpr const char* NAMES[] = { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME" };
    std::vector<std::pair<std::string, std::string>> saved;
};

// Without HOME (a service, a cleaned environment) the home is the one the
// password database gives, as other programs find it; a relative XDG
// folder is to be ignored, as if unset.
TEST_P(UserDirectoriesTest, FollowTheEnvironmentThenThePasswordDatabase)
{
    const HomeCase& c = GetParam();
    Set("HOME", c.home);
    Set("XDG_DATA_HOME", c.dataHome);
    Set("XDG_CONFIG_HOME", c.configHome);
    const fs::path passwordHome = PasswordHome();
    ASSERT_FALSE(passwordHome.empty()) << "the test's user has no home in the password database";
    EXPECT_EQ(UserDirectories::DataHome(), c.data.empty() ? passwordHome / ".local/share" : c.data);
    EXPECT_EQ(UserDirectories::ConfigHome(), c.config.empty() ? passwordHome / ".config" : c.config);
}

INSTANTIATE_TEST_SUITE_P(Environments, UserDirectoriesTest,
    testing::Values(HomeCase { "home", "/home/player", std::nullopt, std::nullopt, "/home/player/.local/share",
                        "/home/player/.config" },
        HomeCase { "absolute_xdg", "/home/player", "/data/share", "/data/config", "/data/share", "/data/config" },
        HomeCase {
            "relative_xdg", "/home/player", "share", "config", "/home/player/.local/share", "/home/player/.config" },
        HomeCase { "no_home", std::nullopt, std::nullopt, std::nullopt, {}, {} },
        HomeCase { "empty_home", "", std::nullopt, std::nullopt, {}, {} },
        HomeCase { "no_home_but_xdg", std::nullopt, "/data/share", "/data/config", "/data/share", "/data/config" }),
    [](const testing::TestParamInfo<HomeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine
