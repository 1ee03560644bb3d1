#pragma once

#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The resource tree's files as the platform keeps them, each by its path in
// the tree with its extension ("Trumps/s01.png", "Scenes/Main.json"). Every
// reader of resources goes through here: the engine's resources (templates,
// scenes, the pictures' sizes), the drawing backends' pictures, the sound
// backends' clips, the window's icon. The desktop, the headless runs and the
// browser (whose file system Emscripten fills from the site's package) keep
// them as files in a folder (FolderFiles); a platform whose resources come
// packed, as a phone's app package, hands in a reader of its own.
class ResourceFiles {
public:
    virtual ~ResourceFiles() = default;

    // The file opened for reading from its start; nullptr when the tree has
    // no such file. A file that is there but cannot be read opens as a
    // stream that fails.
    virtual std::unique_ptr<std::istream> Open(std::string_view path) const = 0;
    // Where the platform keeps the file, as the platform's own readers name
    // it (a folder's: the path on the file system), and as messages name it
    // to the player.
    virtual std::string Where(std::string_view path) const = 0;
};

} // namespace engine
