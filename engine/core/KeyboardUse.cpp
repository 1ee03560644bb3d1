/*
 * Folds each frame's input into one flag, a key winning over a pointer press in the same frame.
 */
#include "KeyboardUse.h"

#include "Scene.h"

namespace engine {

void KeyboardUse::Update(const Scene& scene)
{
    const InputState& input = scene.Input();
    if (!input.keys.empty())
        active = true;
    else if (input.wentDown && !scene.PlannedPointer().DrivesThisFrame())
        active = false;
}

} // namespace engine
