#include "Scene.h"
#include "SceneInternals.h"

namespace engine {

// A still scene runs its next frame exactly as the one just run: nothing
// moves by itself (no movement, animation or routine, not even one waiting
// for its seconds), the player touches nothing and no pointer plan is under
// way (a key's press still to come), and no step looked at the clock. That last test covers every wait a frame step
// keeps itself, by comparing a stamp with the time each frame (the match's pauses, the opponent's thinking): a step
// that reads no time waits for nothing but input. So only input can end stillness, and the platform may sleep until
// some comes. What a step counts in frames shows as a changing picture,
// which the platform looks at as well.
//
// While time is held nothing can move by itself, whatever waits.
bool Scene::IsStill() const
{
    const bool touched = input.pointerHeld || input.wentDown || input.released || input.backHeld || !input.keys.empty();
    if (timeHeld)
        return !touched && !pointer->dragging && !pointerPlan.IsRunning();
    return !touched && !pointer->dragging && !pointerPlan.IsRunning() && !clockRead && !animationsPlaying
        && tweens.Count() == 0 && routines.Count() == 0;
}

void Scene::PassStillTime(double seconds)
{
    if (!timeHeld)
        time += seconds;
}

} // namespace engine
