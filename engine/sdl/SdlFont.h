#pragma once

#include "SdlHandles.h"
#include "engine/core/AppIdentity.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The one font face of the application: the system's face it names (with
// the letters of its language where that family is missing), found through
// fontconfig and opened once; every label size is the same face resized, so
// a large collection (a CJK one is 19 MB) is opened a single time.
class SdlFont {
public:
    explicit SdlFont(const SystemFont& wanted);
    ~SdlFont();
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;

    // False when no font could be opened: labels are then not drawn.
    bool IsValid() const { return font != nullptr; }
    void SetPixelSize(int pixels);
    int LineSkip() const;
    int Width(std::string_view utf8) const;
    // One line in white with smooth edges; nullptr for an empty line.
    SurfacePtr RenderLine(const std::string& utf8) const;

    struct Face {
        std::filesystem::path file;
        int index = 0;
    };
    // The best face for `wanted` that fontconfig knows; empty file when
    // there is none.
    static Face Find(const SystemFont& wanted);

private:
    TTF_Font* font = nullptr;
    int pixelSize = 0;
};

} // namespace engine
