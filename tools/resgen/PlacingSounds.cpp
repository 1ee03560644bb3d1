/*
 * Mixes a tap and a slightly later bell into one silent buffer per step.
 */
#include "PlacingSounds.h"

#include "Synth.h"

#include <cmath>

namespace resgen {

int PlacingSounds::NoteOf(int step)
{
    static const int PENTATONIC[5] = { 0, 2, 4, 7, 9 };
    // Step 6 gives 72 + 12 + 2 = 86.
    return 72 + 12 * (step / 5) + PENTATONIC[step % 5];
}

std::vector<float> PlacingSounds::Make(int step)
{
    std::vector<float> samples(static_cast<size_t>(std::lround(LENGTH * Synth::SAMPLE_RATE)), 0.0f);
    Synth synth(samples, Edge::Stop);
    synth.Tap(0.0, 0.55);
    const double brightness = step / 6.0;
    // With its 0.08 s release the bell ends at 0.442 s, inside the 0.45 s buffer.
    synth.Bell({ 0.012, Synth::MidiToFrequency(NoteOf(step)), LENGTH - 0.1, 0.42 }, 0.16, brightness);
    return samples;
}

} // namespace resgen
