#pragma once

#include <string>

namespace engine {

// The largest picture the game takes. The engine's resources (a picture's
// native size, which becomes a card's rectangle) and the drawing backends
// (what they decode) both read a picture's stored size from its header; a
// header that claims more than MAX_SIDE on a side is a damaged or hostile
// file, refused before anything is decoded or allocated for it, the same way
// in every layer. Whichever layer meets it first names it, once.
class PictureLimit {
public:
    // The game's largest picture is a 1080 × 1920 background.
    static constexpr int MAX_SIDE = 8192;

    // True when a picture stored at width × height may be used; otherwise
    // says so on standard error (once per file and application, the file
    // named as ResourceFiles::Where names it) and answers false: the
    // picture is not drawn and its rectangle is kept.
    static bool Admits(const std::string& file, int width, int height);
    // A new application names each refused picture afresh.
    static void ForgetReports();
};

} // namespace engine
