#include "Data.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Scene.h"

void Data::EnsureDisplayMetrics()
{
    if (metricsReady)
        return;
    const engine::Scene* scene = engine::Scene::Current();
    if (!scene)
        return;
    // Before the first frame has read its input, the camera already knows the
    // game's screen from the application's options; both describe the same
    // screen, the input only once a frame has begun.
    if (scene->Frame() > 0) {
        const engine::InputState& input = scene->Input();
        ComputeDisplayMetrics(static_cast<float>(input.screenWidth), static_cast<float>(input.screenHeight));
    } else {
        const engine::Camera& camera = scene->MainCamera();
        ComputeDisplayMetrics(camera.ScreenWidth(), camera.ScreenHeight());
    }
}

void Data::ComputeDisplayMetrics(float screenWidth, float screenHeight)
{
    DeviceWidth = screenWidth;
    DeviceHeight = screenHeight;
    ResolutionRatio = DeviceHeight * 0.0009765625f;
    AspectRatio = 0.5625f;
    DeviceAspectRatio = DeviceWidth / DeviceHeight;
    metricsReady = true;
}

void Data::ResetStatics()
{
    DeviceWidth = 0.0f;
    DeviceHeight = 0.0f;
    ResolutionRatio = 0.0f;
    AspectRatio = 0.0f;
    DeviceAspectRatio = 0.0f;
    metricsReady = false;
}

void Data::VisitDisplayMetrics(engine::FieldVisitor& visitor)
{
    visitor.Field("DeviceWidth", DeviceWidth);
    visitor.Field("DeviceHeight", DeviceHeight);
    visitor.Field("ResolutionRatio", ResolutionRatio);
    visitor.Field("AspectRatio", AspectRatio);
    visitor.Field("DeviceAspectRatio", DeviceAspectRatio);
}
