#pragma once

#include "Color.h"
#include "Vec3.h"

#include <string>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };

// One thing to draw, already in drawing order and in world units.
struct DrawItem {
    enum class Kind { Picture, Label };
    Kind kind = Kind::Picture;
    Vec2 center; // world point of the rectangle's centre
    Vec2 size; // world size of the rectangle (scale applied)
    float rotation = 0.0f; // degrees, counter-clockwise
    Color color;
    std::string picture; // Picture: resource path ("Trumps/s01")
    std::string text; // Label: UTF-8 text, "\n" breaks lines
    float fontSize = 0.0f; // Label: world units
    TextAlign align = TextAlign::Center;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// The whole picture of one frame: what the camera shows and the items, back
// to front (world by depth, then interface layers by sort order).
struct DrawList {
    float cameraHalfHeight = 960.0f;
    Vec3 cameraPosition;
    std::vector<DrawItem> items;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

} // namespace engine
