#include "Camera.h"

namespace engine {

void Camera::SetScreenSize(float width, float height)
{
    screenWidth = width;
    screenHeight = height;
}

float Camera::UnitsPerPixel() const { return 2.0f * orthographicSize / screenHeight; }

// Screen pixels run right and down from the top-left corner; world units run
// right and up from the camera's centre.
Vec3 Camera::ScreenToWorld(Vec2 screen) const
{
    const float k = UnitsPerPixel();
    return { (screen.x - screenWidth / 2.0f) * k + position.x, (screenHeight / 2.0f - screen.y) * k + position.y,
        0.0f };
}

Vec2 Camera::WorldToScreen(Vec3 world) const
{
    const float k = UnitsPerPixel();
    return { (world.x - position.x) / k + screenWidth / 2.0f, screenHeight / 2.0f - (world.y - position.y) / k };
}

} // namespace engine
