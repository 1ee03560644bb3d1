#include "ResourceFolder.h"

#include "engine/core/FolderFiles.h"

#include <cstdlib>

namespace engine {

std::filesystem::path ResourceFolder::Locate(const std::filesystem::path& executable)
{
    if (const char* fromEnvironment = std::getenv("VELLIX_RESOURCES"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    std::error_code error;
    const std::filesystem::path beside = FolderFiles::BesideProgram(executable);
    if (std::filesystem::is_directory(beside, error))
        return beside;
    const std::filesystem::path installed
        = std::filesystem::absolute(executable, error).parent_path() / ".." / INSTALL_DATADIR / "vellix" / "resources";
    if (std::filesystem::is_directory(installed, error))
        return installed.lexically_normal();
    return beside;
}

} // namespace engine
