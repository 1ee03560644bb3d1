#pragma once

#include "engine/core/Color.h"
#include "engine/core/DrawList.h"
#include "engine/core/FrameCache.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

namespace engine {

// Labels in the shipped font, drawn by the browser into textures and kept
// until their text, size, rectangle, alignment or colour changes, as the
// desktop's text cache keeps them. The lines are broken here by the engine's
// TextLayout, measuring through the browser, so both backends break a label
// at the same places.
class WebText {
public:
    struct Label {
        Label() = default;
        Label(int id, int width, int height);
        Label(Label&& other) noexcept;
        Label& operator=(Label&& other) noexcept;
        ~Label();

        int id = 0; // the browser's texture; 0: nothing to draw
        int width = 0; // canvas pixels: the wrap width, or the widest line
        int height = 0;
    };

    // `text` at `pixels`, wrapped to `wrapWidth` canvas pixels, each line
    // aligned inside that width; nullptr when there is nothing to draw.
    const Label* Get(const std::string& text, int pixels, int wrapWidth, TextAlign align, Color color, uint64_t frame);
    void EndFrame(uint64_t frame) { labels.Evict(frame); }

private:
    using Key = std::tuple<std::string, int, int, TextAlign, std::array<float, 4>>;
    static Label Render(const std::string& text, int pixels, int wrapWidth, TextAlign align, Color color);

    FrameCache<Key, Label> labels;
};

} // namespace engine
