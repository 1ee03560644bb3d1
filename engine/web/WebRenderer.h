#pragma once

#include "WebPictures.h"
#include "WebText.h"
#include "engine/core/Letterbox.h"
#include "engine/core/RenderBackend.h"

#include <optional>
#include <vector>

namespace engine {

struct ItemPlacement;

// Draws the engine's DrawList on the page's canvas through WebGL (see
// library/display.js for why WebGL). The game's screen is the canvas as it was at
// start, no wider than the design's shape; when the phone turns or the window changes, the
// same picture is fitted into the new canvas with bars, as SDL's logical
// size fits the desktop window. Items land on the pixels ItemPlacement gives,
// as on the desktop, and a frame whose list equals the one drawn last is not
// drawn again. A frame is drawn whole: while one of its pictures is still
// being decoded (a screen that opens, a picture let go and made again), the
// canvas keeps the frame before and the frame waits.
class WebRenderer : public RenderBackend {
public:
    // The game's screen for a canvas of that size at start: all of a tall
    // phone's canvas, the middle of a wider one in the design's shape
    // (designWidth × designHeight).
    static void ScreenFor(
        int canvasWidth, int canvasHeight, int designWidth, int designHeight, int& screenWidth, int& screenHeight);

    WebRenderer(int screenWidth, int screenHeight);

    void Present(const DrawList& frame) override;
    // A frame that could not be drawn yet (its pictures are being decoded);
    // the game waits until it is.
    bool IsWaiting() const { return waiting.has_value(); }
    // Tries the waiting frame again; true once it is drawn (or none waits).
    bool DrawWaiting();

    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    // Where the game's screen lies on the canvas now.
    const Letterbox& Fit() const { return fit; }
    // Re-reads the canvas size (after a resize) and re-fits the picture.
    void Refit();

private:
    bool Draw(const DrawList& frame);
    void AddPicture(const DrawItem& item, const ItemPlacement& placed);
    void AddLabel(const DrawItem& item, const ItemPlacement& placed);
    void Add(float kind, int id, int left, int top, int width, int height, const DrawItem& item);

    int screenWidth;
    int screenHeight;
    Letterbox fit;
    WebPictures pictures;
    WebText texts;
    std::vector<float> items;
    std::optional<DrawList> lastDrawn;
    std::optional<DrawList> waiting;
    uint64_t drawnFrames = 0;
};

} // namespace engine
