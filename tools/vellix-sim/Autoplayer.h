#pragma once

namespace engine {
class HeadlessRun;
}

// A bot that plays the human's side for `autoplay on`. The runner calls it
// once before every frame while autoplay is on, whichever command advances
// that frame; it drives the run's pointer (PointerTo, Down, Up) from what it
// sees in the scene, exactly as a script would, so its matches go through
// the same input path as a player's.
class Autoplayer {
public:
    virtual ~Autoplayer() = default;
    virtual void BeforeFrame(engine::HeadlessRun& run) = 0;
};
