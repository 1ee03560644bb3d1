#pragma once

#include "engine/core/AppIdentity.h"

#include <filesystem>
#include <string>

namespace engine {

// Where a desktop program finds its resource tree: the folder that the
// variable <SHORT NAME>_RESOURCES names, else beside the program (a build
// tree), else where its installation keeps it,
// <prefix>/share/<short name>/resources, found from the program's own place
// in <prefix>/bin. So an installed game can be moved to another prefix
// whole.
class ResourceFolder {
public:
    static std::filesystem::path Locate(const std::filesystem::path& executable, const AppIdentity& identity);
    // The variable's name: the short name in capitals.
    static std::string Variable(const AppIdentity& identity);
};

} // namespace engine
