/*
 * Passes routine calls to the scene's routine list, naming this behaviour as owner; the component
 * must already be on a node.
 */
#include "Behaviour.h"

#include "Scene.h"

namespace engine {

uint64_t Behaviour::StartRoutine(Routine routine)
{
    Scene& scene = GetScene();
    return scene.Routines().Start(*this, std::move(routine), scene.Time(), scene.Frame());
}

void Behaviour::StopRoutine(uint64_t id) { GetScene().Routines().Stop(id); }

void Behaviour::StopAllRoutines() { GetScene().Routines().StopOwnedBy(*this); }

} // namespace engine
