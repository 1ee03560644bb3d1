#pragma once

#include <filesystem>

namespace engine {

// Where a desktop program finds its resource tree: the folder that
// $VELLIX_RESOURCES names, else beside the program (a build tree), else
// where its installation keeps it, <prefix>/share/vellix/resources, found
// from the program's own place in <prefix>/bin. So an installed game can be
// moved to another prefix whole.
class ResourceFolder {
public:
    static std::filesystem::path Locate(const std::filesystem::path& executable);
};

} // namespace engine
