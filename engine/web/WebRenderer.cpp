/*
 * Turns a DrawList into one flat array of floats, a fixed number per item, and hands it to the
 * page in a single vx_draw call. Present skips a list equal to the last one drawn and parks a list
 * that vx_draw could not draw yet in `waiting`, where DrawWaiting retries it. Both refit the
 * letterbox first when the canvas has changed.
 */
#include "WebRenderer.h"

#include "WebBrowser.h"
#include "engine/core/ItemPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr float KIND_PICTURE = 1.0f;
constexpr float KIND_LABEL = 2.0f;

} // namespace

void WebRenderer::ScreenFor(
    int canvasWidth, int canvasHeight, int designWidth, int designHeight, int& width, int& height)
{
    width = std::max(canvasWidth, 1);
    height = std::max(canvasHeight, 1);
    // Comparing products avoids fractions, and 64 bits keep them from overflowing. A 1000 x 1000
    // canvas with a 9 x 16 design gives 16000 > 9000, so the width becomes 562.
    if (int64_t(width) * designHeight > int64_t(height) * designWidth)
        width = std::max(int(int64_t(height) * designWidth / designHeight), 1);
}

WebRenderer::WebRenderer(int screenWidth, int screenHeight)
    : screenWidth(screenWidth)
    , screenHeight(screenHeight)
{
    Refit();
}

void WebRenderer::Refit()
{
    int width = 0;
    int height = 0;
    vx_canvas_size(&width, &height);
    fit = Letterbox::Fit(screenWidth, screenHeight, width, height);
}

void WebRenderer::Present(const DrawList& frame)
{
    if (vx_canvas_changed()) {
        Refit();
        // The same list must be drawn again on a changed canvas, so the comparison below may not
        // match.
        lastDrawn.reset();
    }
    if (lastDrawn && *lastDrawn == frame)
        return;
    ++drawnFrames;
    // If Draw fails, lastDrawn stays empty and the next Present cannot be skipped as a repeat.
    lastDrawn.reset();
    if (Draw(frame))
        lastDrawn = frame;
    else
        waiting = frame;
    texts.EndFrame(drawnFrames);
}

bool WebRenderer::DrawWaiting()
{
    if (!waiting)
        return true;
    if (vx_canvas_changed())
        Refit();
    // A retry keeps the drawnFrames number of the Present that failed.
    if (!Draw(*waiting))
        return false;
    lastDrawn = std::move(waiting);
    // A moved-from optional still holds a value, so without the reset the frame would go on
    // counting as waiting.
    waiting.reset();
    return true;
}

bool WebRenderer::Draw(const DrawList& frame)
{
    items.clear();
    for (const DrawItem& item : frame.items) {
        if (item.color.a <= 0.0f)
            continue;
        const ItemPlacement placed = ItemPlacement::Place(item, frame, screenWidth, screenHeight, fit.scale, fit.scale);
        if (item.kind == DrawItem::Kind::Picture)
            AddPicture(item, placed);
        else
            AddLabel(item, placed);
    }
    // The item count relies on Add appending exactly VX_ITEM_FLOATS values each time.
    return vx_draw(items.data(), int(items.size() / VX_ITEM_FLOATS), VX_ITEM_FLOATS, fit.left, fit.top, fit.width,
               fit.height)
        != 0;
}

void WebRenderer::AddPicture(const DrawItem& item, const ItemPlacement& placed)
{
    if (placed.width <= 0 || placed.height <= 0)
        return;
    if (const int id = pictures.Id(item.picture))
        Add(KIND_PICTURE, id, placed.left, placed.top, placed.width, placed.height, item);
}

// A label's colour is in its texture already (as the desktop tints its
// rendered text), so it is drawn untinted.
void WebRenderer::AddLabel(const DrawItem& item, const ItemPlacement& placed)
{
    const WebText::Label* label
        = texts.Get(item.text, placed.fontPixels, placed.width, item.align, item.color, drawnFrames);
    if (!label)
        return;
    // The label is centred in canvas pixels and rounded to a whole one: centre 120 at scale 1.5
    // with a width of 75 gives 142.5, so left is 143.
    const int left = int(std::lround(placed.center.x * fit.scale - label->width / 2.0f));
    const int top = int(std::lround(placed.center.y * fit.scale - label->height / 2.0f));
    DrawItem plain = item;
    plain.color = {};
    Add(KIND_LABEL, label->id, left, top, label->width, label->height, plain);
}

// Rectangles are relative to the picture's corner until here; the bars move
// them into the canvas. The world's counter-clockwise degrees turn clockwise
// on a y-down screen, and mirrored sizes flip the picture.
void WebRenderer::Add(float kind, int id, int left, int top, int width, int height, const DrawItem& item)
{
    // The position in this array is all that tells the values apart, so their order must agree
    // with what vx_draw reads.
    const float values[VX_ITEM_FLOATS] = { kind, float(id), float(left + fit.left), float(top + fit.top), float(width),
        float(height), -item.rotation, item.size.x < 0 ? 1.0f : 0.0f, item.size.y < 0 ? 1.0f : 0.0f, item.color.r,
        item.color.g, item.color.b, item.color.a };
    items.insert(items.end(), std::begin(values), std::end(values));
}

} // namespace engine
