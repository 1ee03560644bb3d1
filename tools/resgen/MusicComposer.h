#pragma once

#include <vector>

namespace resgen {

// The match music "bgm_00": 16 bars at 120 beats a minute (32 s) in C major,
// a chord pad, a plucked bass, a bell melody and soft kick and hi-hat.
// The piece is written into a circular buffer: notes that ring past the
// last bar carry on at the start, so when the game loops it the seam is as
// smooth as the middle.
class MusicComposer {
public:
    static constexpr double BEAT = 0.5;
    static constexpr int BARS = 16;

    static std::vector<float> Compose();

private:
    struct Chord {
        int bass;
        int voices[3];
    };
    struct MelodyNote {
        int bar;
        int eighth;
        int midi;
        int eighths;
    };
    static std::vector<Chord> Progression();
    static std::vector<MelodyNote> Melody();
    static void Normalise(std::vector<float>& samples);
};

} // namespace resgen
