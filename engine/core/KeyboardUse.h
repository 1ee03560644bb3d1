#pragma once

namespace engine {

class Scene;

// Whether the player is at the keyboard: from a key press until the player's
// own pointer (mouse, finger) goes down again; a press that the pointer plan
// makes for a key does not count. The marks of keyboard play (the focus ring,
// a highlight) show only meanwhile, so whoever plays with the pointer alone
// never sees them.
class KeyboardUse {
public:
    // Once per frame, with the scene's input of that frame.
    void Update(const Scene& scene);
    bool IsActive() const { return active; }

private:
    bool active = false;
};

} // namespace engine
