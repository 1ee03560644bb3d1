#pragma once

#include "Vec3.h"

namespace engine {

// The orthographic main camera. Screen pixels have their origin at the top
// left with y down; world points are design units with y up. The camera looks
// at `position` and shows `orthographicSize` world units above and below it.
class Camera {
public:
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    Vec3 Position() const { return position; }
    void SetPosition(Vec3 p) { position = p; }

    // The screen is the game's screen as it was at start (screen pixels).
    void SetScreenSize(float width, float height);
    float ScreenWidth() const { return screenWidth; }
    float ScreenHeight() const { return screenHeight; }

    Vec3 ScreenToWorld(Vec2 screen) const; // z is 0
    Vec2 WorldToScreen(Vec3 world) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

private:
    float orthographicSize = 5.0f;
    Vec3 position;
    float screenWidth = 1080.0f;
    float screenHeight = 1920.0f;
};

} // namespace engine
