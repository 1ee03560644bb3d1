#pragma once

#include "ResourceFiles.h"

#include <filesystem>

namespace engine {

// The resource tree as plain files under one folder: the desktop's build or
// installed tree, a test's temporary one, the browser's Emscripten file
// system. Standard C++ only, so every platform whose resources are files
// shares it.
class FolderFiles : public ResourceFiles {
public:
    explicit FolderFiles(std::filesystem::path root);

    std::unique_ptr<std::istream> Open(std::string_view path) const override;
    std::string Where(std::string_view path) const override;

    const std::filesystem::path& Root() const { return root; }

    // The tree beside a program: "resources" in its folder, else in the
    // folder above (a build's bin/ beside its resources/); the first of the
    // two when neither is there.
    static std::filesystem::path BesideProgram(const std::filesystem::path& executable);

private:
    std::filesystem::path FileOf(std::string_view path) const;

    std::filesystem::path root;
};

} // namespace engine
