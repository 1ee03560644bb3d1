#pragma once

#include "SdlHandles.h"
#include "SdlPictureCache.h"
#include "SdlTextCache.h"
#include "engine/core/RenderBackend.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class SdlWindow;
struct ItemPlacement;

enum class RendererKind { OpenGl, Software };

// Draws the engine's DrawList into the window with SDL_Renderer. The game's
// screen (the output size at start) is the renderer's logical size, so a
// resized window shows the same picture scaled and letterboxed. A frame whose
// list equals the one presented last is not drawn again: an idle title screen
// costs next to nothing. Pictures and labels are placed on whole output
// pixels, so the software renderer copies exact-size copies one to one.
class SdlRenderer : public RenderBackend {
public:
    // Asks for `wanted`; when OpenGL cannot be had (an X server without GLX)
    // it falls back to the software renderer. Throws DisplayError when no
    // renderer at all can be made. The pictures come from `files`, which
    // outlives the renderer.
    SdlRenderer(SdlWindow& window, RendererKind wanted, const ResourceFiles& files, const SystemFont& font);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Present(const DrawList& frame) override;

    RendererKind Kind() const { return kind; }
    std::string Name() const;
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    bool HasVsync() const { return hasVsync; }
    // True when the last Present call drew and presented (not skipped).
    bool PresentedLastFrame() const { return presentedLastFrame; }

    // The window was exposed, resized or restored: draw the next frames even
    // if nothing changed (the first GL frame after a resize can still be
    // drawn at the old size, hence two).
    void Invalidate() { redrawFrames = 2; }
    // Draws the last frame again at once: while the player is away no frame
    // runs, yet a window that is uncovered or resized must not stay blank.
    void Redraw();
    uint64_t DrawnFrames() const { return drawnFrames; }
    // After `frames` Present calls, draw that frame, save the whole window
    // (bars included) as PNG to `file` and call `onDone` with whether the
    // picture was written (a failure is also said on standard error).
    void RequestScreenshot(std::filesystem::path file, int frames, std::function<void(bool written)> onDone);
    bool IsScreenshotPending() const { return !screenshotFile.empty(); }
    // The whole window as it was last drawn, bars included (ARGB8888).
    SurfacePtr ReadWindow();

private:
    void Create(SDL_Window* window, RendererKind wanted);
    void Draw(const DrawList& frame);
    void DrawAndPresent(const DrawList& frame, bool withScreenshot);
    void DrawPicture(const DrawItem& item, int left, int top, int width, int height);
    void DrawLabel(const DrawItem& item, const ItemPlacement& placed);
    void CopyAt(SDL_Texture* texture, int x, int y, int width, int height, const DrawItem& item);
    void WriteScreenshot();

    SDL_Renderer* renderer = nullptr;
    RendererKind kind = RendererKind::Software;
    bool hasVsync = false;
    int screenWidth = 0;
    int screenHeight = 0;
    float scaleX = 1.0f; // output pixels per screen pixel in the frame being drawn
    float scaleY = 1.0f;
    std::optional<SdlPictureCache> pictures;
    std::optional<SdlTextCache> texts;
    std::optional<DrawList> lastPresented;
    int redrawFrames = 0;
    bool presentedLastFrame = false;
    uint64_t presentCalls = 0;
    uint64_t drawnFrames = 0;
    std::filesystem::path screenshotFile;
    uint64_t screenshotFrame = 0;
    std::function<void(bool written)> onScreenshotDone;
};

} // namespace engine
