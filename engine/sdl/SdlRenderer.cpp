#include "SdlRenderer.h"

#include "SdlPlatform.h"
#include "SdlSurfaces.h"
#include "SdlWindow.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/ItemPlacement.h"
#include "engine/core/Printable.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// A rectangle placed on whole output pixels is handed to SDL in screen
// pixels; the nudge keeps SDL's truncation from landing one pixel short.
// SDL truncates toward zero, so a corner left of or above the window is
// nudged the other way, or a picture reaching past the edge would move one
// pixel inwards.
constexpr float PIXEL_NUDGE = 0.01f;

float Nudged(int pixel) { return float(pixel) + (pixel < 0 ? -PIXEL_NUDGE : PIXEL_NUDGE); }

} // namespace

SdlRenderer::SdlRenderer(SdlWindow& window, RendererKind wanted, const ResourceFiles& files, const SystemFont& font)
{
    Create(window.Raw(), wanted);
    SDL_GetRendererOutputSize(renderer, &screenWidth, &screenHeight);
    SDL_RenderSetLogicalSize(renderer, screenWidth, screenHeight);
    pictures.emplace(renderer, files, kind == RendererKind::OpenGl ? TintMode::ColorMod : TintMode::BakedCopies);
    texts.emplace(renderer, font);
}

SdlRenderer::~SdlRenderer()
{
    texts.reset();
    pictures.reset();
    SDL_DestroyRenderer(renderer);
}

// The software renderer writes straight to the X window: with framebuffer
// acceleration on, SDL would put an OpenGL texture between it and the window
// and bring Mesa's memory back. OpenGL that cannot be had (no GLX) fails
// instead of falling back, so the software renderer is asked for by name.
void SdlRenderer::Create(SDL_Window* window, RendererKind wanted)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (wanted == RendererKind::OpenGl) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer)
            std::fprintf(stderr, "%sno OpenGL renderer (%s); drawing in software\n", Diagnostics::Prefix().c_str(),
                SDL_GetError());
    }
    if (!renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer)
        throw DisplayError(std::string("no renderer for the window (") + SDL_GetError() + ")");
    SDL_RendererInfo info {};
    SDL_GetRendererInfo(renderer, &info);
    kind = (info.flags & SDL_RENDERER_SOFTWARE) ? RendererKind::Software : RendererKind::OpenGl;
    hasVsync = info.flags & SDL_RENDERER_PRESENTVSYNC;
}

std::string SdlRenderer::Name() const
{
    SDL_RendererInfo info {};
    SDL_GetRendererInfo(renderer, &info);
    return info.name ? info.name : "";
}

void SdlRenderer::RequestScreenshot(std::filesystem::path file, int frames, std::function<void(bool written)> onDone)
{
    screenshotFile = std::move(file);
    screenshotFrame = uint64_t(std::max(frames, 1));
    onScreenshotDone = std::move(onDone);
}

void SdlRenderer::Present(const DrawList& frame)
{
    ++presentCalls;
    const bool screenshotDue = !screenshotFile.empty() && presentCalls >= screenshotFrame;
    presentedLastFrame = false;
    if (!screenshotDue && redrawFrames == 0 && lastPresented && *lastPresented == frame)
        return;
    DrawAndPresent(frame, screenshotDue);
    lastPresented = frame;
    redrawFrames = std::max(redrawFrames - 1, 0);
    presentedLastFrame = true;
}

void SdlRenderer::Redraw()
{
    if (lastPresented)
        DrawAndPresent(*lastPresented, false);
}

void SdlRenderer::DrawAndPresent(const DrawList& frame, bool withScreenshot)
{
    ++drawnFrames;
    Draw(frame);
    if (withScreenshot)
        WriteScreenshot();
    SDL_RenderPresent(renderer);
    pictures->EndFrame(drawnFrames);
    texts->EndFrame(drawnFrames);
}

// Each item lands where ItemPlacement puts it, on whole output pixels, as in
// every backend that draws.
void SdlRenderer::Draw(const DrawList& frame)
{
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    for (const DrawItem& item : frame.items) {
        if (item.color.a <= 0.0f)
            continue;
        const ItemPlacement placed = ItemPlacement::Place(item, frame, screenWidth, screenHeight, scaleX, scaleY);
        if (item.kind == DrawItem::Kind::Picture) {
            if (placed.width > 0 && placed.height > 0)
                DrawPicture(item, placed.left, placed.top, placed.width, placed.height);
        } else {
            DrawLabel(item, placed);
        }
    }
}

void SdlRenderer::DrawPicture(const DrawItem& item, int left, int top, int width, int height)
{
    const auto drawable = pictures->Get(item.picture, width, height, item.color, drawnFrames);
    if (!drawable.texture)
        return;
    if (drawable.needsColorMod) {
        const auto tint = SdlSurfaces::ToBytes(item.color);
        SDL_SetTextureColorMod(drawable.texture, tint[0], tint[1], tint[2]);
        SDL_SetTextureAlphaMod(drawable.texture, tint[3]);
    }
    CopyAt(drawable.texture, left, top, width, height, item);
}

void SdlRenderer::DrawLabel(const DrawItem& item, const ItemPlacement& placed)
{
    const auto* label = texts->Get(item.text, placed.fontPixels, placed.width, item.align, item.color, drawnFrames);
    if (!label)
        return;
    const int left = int(std::lround(placed.center.x * scaleX - label->width / 2.0f));
    const int top = int(std::lround(placed.center.y * scaleY - label->height / 2.0f));
    CopyAt(label->texture.get(), left, top, label->width, label->height, item);
}

// Output pixels back to the screen pixels SDL expects; mirrored sizes flip
// the picture, and the world's counter-clockwise degrees turn clockwise on a
// y-down screen.
void SdlRenderer::CopyAt(SDL_Texture* texture, int x, int y, int width, int height, const DrawItem& item)
{
    const SDL_FRect destination { Nudged(x) / scaleX, Nudged(y) / scaleY, Nudged(width) / scaleX,
        Nudged(height) / scaleY };
    const int flip = (item.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (item.rotation == 0.0f && flip == 0)
        SDL_RenderCopyF(renderer, texture, nullptr, &destination);
    else
        SDL_RenderCopyExF(renderer, texture, nullptr, &destination, -item.rotation, nullptr, SDL_RendererFlip(flip));
}

// With a logical size set, reading reads only the letterboxed picture; the
// screenshot shows the window as the player sees it, bars included.
SurfacePtr SdlRenderer::ReadWindow()
{
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderSetViewport(renderer, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface
        && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0) {
        for (int row = 0; row < height; ++row) {
            uint32_t* pixels = SdlSurfaces::Row(*surface, row);
            for (int column = 0; column < width; ++column)
                pixels[column] |= 0xFF000000u;
        }
    } else {
        surface.reset();
    }
    SDL_RenderSetLogicalSize(renderer, screenWidth, screenHeight);
    return surface;
}

void SdlRenderer::WriteScreenshot()
{
    SurfacePtr picture = ReadWindow();
    const std::string failure = picture ? SdlSurfaces::SavePng(*picture, screenshotFile) : SDL_GetError();
    if (!failure.empty())
        std::fprintf(stderr, "%sthe screenshot %s cannot be written (%s)\n", Diagnostics::Prefix().c_str(),
            Printable(screenshotFile.string()).c_str(), failure.c_str());
    screenshotFile.clear();
    if (onScreenshotDone)
        onScreenshotDone(failure.empty());
}

} // namespace engine
