/*
 * Hands a routine to the scene's runner, along with the scene's current time and frame.
 */
#include "Behaviour.h"

#include "Scene.h"

namespace engine {

void Behaviour::StartRoutine(Routine routine)
{
    Scene& scene = GetScene();
    scene.Routines().Start(*this, std::move(routine), scene.Time(), scene.Frame());
}

} // namespace engine
