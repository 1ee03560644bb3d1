/*
 * Turns text into textures with the colour baked in and keeps them for later frames. Get looks a
 * label up and calls Render only on a miss; Render breaks the text into lines, draws each with the
 * font, stacks them on one surface, tints that and uploads it.
 */
#include "SdlTextCache.h"

#include "SdlSurfaces.h"
#include "engine/core/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SystemFont face)
    : renderer(renderer)
    , face(std::move(face))
{
}

SdlTextCache::~SdlTextCache() = default;

const SdlTextCache::Label* SdlTextCache::Get(
    const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Color color, uint64_t frame)
{
    if (text.empty() || pixelSize <= 0)
        return nullptr;
    // The colour is keyed as bytes, so colours that round to the same four bytes share one label.
    Key key { text, pixelSize, wrapWidth, align, SdlSurfaces::ToBytes(color) };
    if (Label* cached = labels.Find(key, frame))
        return cached->texture ? cached : nullptr;
    // A label that could not be rendered is stored too, without a texture: while it stays cached,
    // later calls get nullptr without trying again.
    Label& label = labels.Insert(std::move(key), Render(text, pixelSize, wrapWidth, align, color), frame);
    return label.texture ? &label : nullptr;
}

SdlTextCache::Label SdlTextCache::Render(
    const std::string& text, int pixelSize, int wrapWidth, TextAlign align, Color color)
{
    if (!font)
        font = std::make_unique<SdlFont>(face);
    if (!font->IsValid())
        return {};
    font->SetPixelSize(pixelSize);
    const auto lines = TextLayout::BreakLines(text, wrapWidth, [&](std::string_view s) { return font->Width(s); });

    std::vector<SurfacePtr> rendered;
    // The block is at least the wrap width and grows for a wider line, so x below never goes
    // negative.
    int width = std::max(wrapWidth, 0);
    for (const std::string& line : lines) {
        rendered.push_back(font->RenderLine(line));
        if (rendered.back())
            width = std::max(width, rendered.back()->w);
    }
    const int lineSkip = font->LineSkip();
    const int height = lineSkip * int(lines.size());
    if (width <= 0 || height <= 0)
        return {};

    // Lines are copied, not blended, onto the transparent block: blending onto
    // transparent black would darken the glyphs' soft edges.
    SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block)
        return {};
    // The empty pixels are white with alpha 0, so Tint leaves them in the label's colour and
    // linear scaling mixes no black into the edges.
    SDL_FillRect(block.get(), nullptr, 0x00FFFFFF);
    for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* line = rendered[i].get();
        if (!line)
            continue;
        // Centred, a 40-pixel line in a 101-pixel block starts at 61 / 2 = 30.
        const int x = align == TextAlign::Left ? 0
            : align == TextAlign::Right        ? width - line->w
                                               : (width - line->w) / 2;
        SDL_Rect place { x, int(i) * lineSkip, line->w, line->h };
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, nullptr, block.get(), &place);
    }
    SdlSurfaces::Tint(*block, color);

    Label label;
    label.texture.reset(SDL_CreateTextureFromSurface(renderer, block.get()));
    SDL_SetTextureBlendMode(label.texture.get(), SDL_BLENDMODE_BLEND);
    label.width = width;
    label.height = height;
    return label;
}

} // namespace engine
