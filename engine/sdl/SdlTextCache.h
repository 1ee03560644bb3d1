#pragma once

#include "SdlFont.h"
#include "SdlHandles.h"
#include "engine/core/Color.h"
#include "engine/core/DrawList.h"
#include "engine/core/FrameCache.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

// Labels rendered to textures and kept until their text, size, rectangle,
// alignment or colour changes, so a static screen renders each label once.
// The font is looked up the first time a label is drawn, after the window is
// already on screen: asking fontconfig costs more than the whole window.
class SdlTextCache {
public:
    SdlTextCache(SDL_Renderer* renderer, SystemFont face);
    ~SdlTextCache();

    struct Label {
        TexturePtr texture;
        int width = 0; // output pixels: the wrap width, or the widest line
        int height = 0;
    };
    // `text` at `pixelSize`, wrapped to `wrapWidth` output pixels, each line
    // aligned inside that width; nullptr when there is nothing to draw.
    const Label* Get(
        const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Color color, uint64_t frame);
    void EndFrame(uint64_t frame) { labels.Evict(frame); }

private:
    using Key = std::tuple<std::string, int, int, TextAlign, std::array<uint8_t, 4>>;
    Label Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Color color);

    SDL_Renderer* renderer;
    SystemFont face;
    std::unique_ptr<SdlFont> font;
    FrameCache<Key, Label> labels;
};

} // namespace engine
