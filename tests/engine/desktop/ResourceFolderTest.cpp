/*
 * Checks the order in which the resource folder is chosen: a non-empty environment variable, then
 * folders near the program, then the installed tree. The fixture clears the variable and makes an
 * empty bin/ in a temporary directory; each test adds the folders it needs before calling
 * Locate(). The environment belongs to the whole process, so TearDown() has to put it back.
 */
#include "engine/desktop/ResourceFolder.h"

#include "TempDirectory.h"
#include "engine/TestIdentity.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The variable as the test found it comes back afterwards: the tests run
// with it pointing at the build's tree.
class ResourceFolderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Copied into a string because unsetenv may invalidate the pointer. An unset variable
        // leaves saved empty, which differs from one set to "".
        if (const char* value = std::getenv(VARIABLE))
            saved = value;
        unsetenv(VARIABLE);
        fs::create_directories(directory.Path() / "bin");
    }
    void TearDown() override
    {
        if (saved)
            setenv(VARIABLE, saved->c_str(), 1);
        else
            unsetenv(VARIABLE);
    }

    fs::path Program() const { return directory.Path() / "bin" / "tableau"; }

    static constexpr const char* VARIABLE = "TABLEAU_RESOURCES";
    TempDirectory directory { "resource-folder" };
    std::optional<std::string> saved;
};

TEST_F(ResourceFolderTest, TheVariableIsTheShortNameInCapitals)
{
    EXPECT_EQ(ResourceFolder::Variable(TestIdentity()), VARIABLE);
}

TEST_F(ResourceFolderTest, TheVariableWinsOverEveryPlace)
{
    fs::create_directories(directory.Path() / "bin" / "resources");
    setenv(VARIABLE, "/elsewhere", 1);
    EXPECT_EQ(ResourceFolder::Locate(Program(), TestIdentity()), "/elsewhere");
    // An empty value counts as unset, so the search goes on to bin/resources, made above.
    setenv(VARIABLE, "", 1);
    EXPECT_EQ(
        ResourceFolder::Locate(Program(), TestIdentity()), (directory.Path() / "bin" / "resources").lexically_normal());
}

// A build tree keeps the program in bin/ beside resources/; an installed
// one keeps it in <prefix>/share/<short name>/resources.
TEST_F(ResourceFolderTest, BesideTheProgramComesBeforeTheInstallation)
{
    const fs::path installed = directory.Path() / INSTALL_DATADIR / "tableau" / "resources";
    fs::create_directories(installed);
    EXPECT_EQ(ResourceFolder::Locate(Program(), TestIdentity()), installed.lexically_normal());
    fs::create_directories(directory.Path() / "resources");
    // The installed folder still exists, yet the new one wins. Paths compare by their text, so
    // "bin/../resources" would not equal "resources" without normalising.
    EXPECT_EQ(ResourceFolder::Locate(Program(), TestIdentity()), (directory.Path() / "resources").lexically_normal());
}

TEST_F(ResourceFolderTest, WithNoTreeAnywhereItIsTheOneBesideTheProgram)
{
    // Nothing made this folder: the result is a fallback name, not proof that resources exist.
    EXPECT_EQ(ResourceFolder::Locate(Program(), TestIdentity()), directory.Path() / "bin" / "resources");
}

} // namespace
} // namespace engine
