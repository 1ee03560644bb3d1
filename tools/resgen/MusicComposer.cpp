/*
 * Compose fills one buffer of samples with a piece of BARS bars in four-four time. It first goes
 * bar by bar through the chords for pads, bass and drums, then lays the melody over them, and
 * scales the whole mix last. Progression and Melody are plain tables tied together by the bar
 * number, so a change to a chord has to suit the notes in the same bar.
 */
#include "MusicComposer.h"

#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace resgen {

std::vector<MusicComposer::Chord> MusicComposer::Progression()
{
    // The bass note comes first, then three voices. All voices lie between MIDI 50 and 60, so they
    // move by small steps from chord to chord.
    const Chord C { 36, { 52, 55, 60 } };
    const Chord AM { 33, { 52, 57, 60 } };
    const Chord F { 41, { 53, 57, 60 } };
    const Chord G { 43, { 50, 55, 59 } };
    const Chord EM { 40, { 52, 55, 59 } };
    const Chord DM { 38, { 50, 53, 57 } };
    // One chord stands for each bar, and Compose indexes this list unchecked, so it must hold at
    // least BARS entries.
    return { C, AM, F, G, C, AM, F, G, F, G, EM, AM, DM, G, C, C };
}

// The lengths in each bar add up to 8 eighths without a rest, as in the first: 2 + 1 + 1 + 1 + 1 +
// 2.
std::vector<MusicComposer::MelodyNote> MusicComposer::Melody()
{
    // bar, start in eighths, MIDI note, length in eighths. The last bar ends
    // on a G that leads back into the first bar's E.
    return {
        { 0, 0, 76, 2 },
        { 0, 2, 67, 1 },
        { 0, 3, 72, 1 },
        { 0, 4, 76, 1 },
        { 0, 5, 74, 1 },
        { 0, 6, 72, 2 },
        { 1, 0, 69, 3 },
        { 1, 3, 72, 1 },
        { 1, 4, 76, 2 },
        { 1, 6, 74, 2 },
        { 2, 0, 72, 2 },
        { 2, 2, 69, 1 },
        { 2, 3, 72, 1 },
        { 2, 4, 77, 2 },
        { 2, 6, 76, 2 },
        { 3, 0, 74, 4 },
        { 3, 4, 71, 2 },
        { 3, 6, 67, 2 },
        { 4, 0, 76, 1 },
        { 4, 1, 79, 1 },
        { 4, 2, 76, 1 },
        { 4, 3, 72, 1 },
        { 4, 4, 74, 2 },
        { 4, 6, 76, 2 },
        { 5, 0, 72, 2 },
        { 5, 2, 69, 2 },
        { 5, 4, 76, 2 },
        { 5, 6, 72, 2 },
        { 6, 0, 77, 3 },
        { 6, 3, 76, 1 },
        { 6, 4, 74, 2 },
        { 6, 6, 72, 2 },
        { 7, 0, 71, 2 },
        { 7, 2, 74, 2 },
        { 7, 4, 67, 4 },
        { 8, 0, 69, 1 },
        { 8, 1, 72, 1 },
        { 8, 2, 77, 2 },
        { 8, 4, 76, 1 },
        { 8, 5, 74, 1 },
        { 8, 6, 72, 2 },
        { 9, 0, 71, 1 },
        { 9, 1, 74, 1 },
        { 9, 2, 79, 2 },
        { 9, 4, 77, 1 },
        { 9, 5, 76, 1 },
        { 9, 6, 74, 2 },
        { 10, 0, 76, 3 },
        { 10, 3, 79, 1 },
        { 10, 4, 76, 2 },
        { 10, 6, 71, 2 },
        { 11, 0, 72, 4 },
        { 11, 4, 69, 4 },
        { 12, 0, 77, 2 },
        { 12, 2, 76, 2 },
        { 12, 4, 74, 2 },
        { 12, 6, 69, 2 },
        { 13, 0, 71, 2 },
        { 13, 2, 74, 2 },
        { 13, 4, 77, 2 },
        { 13, 6, 74, 2 },
        { 14, 0, 76, 4 },
        { 14, 4, 79, 2 },
        { 14, 6, 76, 2 },
        { 15, 0, 72, 6 },
        { 15, 6, 67, 2 },
    };
}

void MusicComposer::Normalise(std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    // Silent or empty input stops here, since the gain would divide by zero.
    if (peak <= 0.0f) {
        return;
    }
    // The loudest sample, positive or negative, ends at 0.85. A peak of 1.7 gives a gain of 0.5.
    const float gain = 0.85f / peak;
    for (float& sample : samples) {
        sample *= gain;
    }
}

std::vector<float> MusicComposer::Compose()
{
    const double bar = 4 * BEAT;
    std::vector<float> samples(static_cast<size_t>(std::lround(BARS * bar * Synth::SAMPLE_RATE)), 0.0f);
    Synth synth(samples, Edge::Wrap);
    const std::vector<Chord> chords = Progression();
    for (int index = 0; index < BARS; ++index) {
        const double start = index * bar;
        const Chord& chord = chords[static_cast<size_t>(index)];
        for (int voice : chord.voices) {
            synth.Pad({ start, Synth::MidiToFrequency(voice), bar - 0.1, 0.07 });
        }
        // The bass sounds on the first and third beats, together with the kick.
        for (int beat = 0; beat < 4; beat += 2) {
            synth.Pluck({ start + beat * BEAT, Synth::MidiToFrequency(chord.bass), 2 * BEAT - 0.05, 0.22 }, 0.45);
        }
        // The bass an octave higher, half a beat before the next bar, leads into it.
        synth.Pluck({ start + 3.5 * BEAT, Synth::MidiToFrequency(chord.bass + 12), 0.4 * BEAT, 0.08 }, 0.2);
        for (int beat = 0; beat < 4; ++beat) {
            if (beat % 2 == 0) {
                synth.Kick(start + beat * BEAT, 0.2);
            }
            synth.Hat(start + (beat + 0.5) * BEAT, 0.05);
        }
    }
    for (const MelodyNote& note : Melody()) {
        // An eighth is half a beat. The note { 3, 4, 71, 2 } starts two beats into the fourth bar,
        // 14 beats from the beginning, and lasts one beat.
        const double start = note.bar * bar + note.eighth * BEAT / 2;
        synth.Bell({ start, Synth::MidiToFrequency(note.midi), note.eighths * BEAT / 2, 0.16 }, 0.55, 0.4);
    }
    // This must follow the last note, because the peak is known only once all parts are in.
    Normalise(samples);
    return samples;
}

} // namespace resgen
