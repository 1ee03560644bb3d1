#pragma once

#include "SdlHandles.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The one font face of the game: a face that covers Japanese and Latin
// (Noto Sans CJK JP once fonts-noto-cjk is installed), found through
// fontconfig and opened once; every label size is the same face resized, so
// the 19 MB collection is opened a single time.
class SdlFont {
public:
    SdlFont();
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
    // The best face for Japanese text that fontconfig knows; empty file when
    // there is none.
    static Face FindJapaneseFace();

private:
    TTF_Font* font = nullptr;
    int pixelSize = 0;
};

} // namespace engine
