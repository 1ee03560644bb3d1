#include "FolderFiles.h"

#include <fstream>

namespace engine {

FolderFiles::FolderFiles(std::filesystem::path root)
    : root(std::move(root))
{
}

// Whatever has the name is opened, so a file that cannot be read (its
// permissions, a directory under the name) is the reader's to report.
std::unique_ptr<std::istream> FolderFiles::Open(std::string_view path) const
{
    const std::filesystem::path file = FileOf(path);
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return nullptr;
    return std::make_unique<std::ifstream>(file, std::ios::binary);
}

std::string FolderFiles::Where(std::string_view path) const { return FileOf(path).string(); }

std::filesystem::path FolderFiles::FileOf(std::string_view path) const { return root / std::filesystem::path(path); }

std::filesystem::path FolderFiles::BesideProgram(const std::filesystem::path& executable)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(executable, error).parent_path();
    const std::filesystem::path candidates[] = { folder / "resources", folder / ".." / "resources" };
    for (auto& candidate : candidates)
        if (std::filesystem::is_directory(candidate, error))
            return candidate.lexically_normal();
    return candidates[0];
}

} // namespace engine
