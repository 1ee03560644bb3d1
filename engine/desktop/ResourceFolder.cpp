/*
 * Picks the resource folder by trying the environment, the program's surroundings and the
 * installation in turn; the first match wins.
 */
#include "ResourceFolder.h"

#include "engine/core/FolderFiles.h"

#include <cctype>
#include <cstdlib>

namespace engine {

std::filesystem::path ResourceFolder::Locate(const std::filesystem::path& executable, const AppIdentity& identity)
{
    // An empty variable counts as unset; a set one is taken without checking that the folder
    // exists.
    if (const char* fromEnvironment = std::getenv(Variable(identity).c_str()); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    std::error_code error;
    const std::filesystem::path beside = FolderFiles::BesideProgram(executable);
    if (std::filesystem::is_directory(beside, error))
        return beside;
    const std::filesystem::path installed = std::filesystem::absolute(executable, error).parent_path() / ".."
        / INSTALL_DATADIR / identity.shortName / "resources";
    if (std::filesystem::is_directory(installed, error))
        return installed.lexically_normal();
    // With neither folder found, the caller still gets a path, which may not exist.
    return beside;
}

std::string ResourceFolder::Variable(const AppIdentity& identity)
{
    std::string variable;
    for (const char c : identity.shortName)
        variable += char(std::toupper(static_cast<unsigned char>(c)));
    return variable + "_RESOURCES";
}

} // namespace engine
