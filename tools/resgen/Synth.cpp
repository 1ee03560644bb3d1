/*
 * Each instrument hands Play a function from time to sample value; Play walks the note sample by
 * sample and Add mixes each value into the caller's buffer under the edge rule. Values are summed
 * without any limit, so overlapping notes can exceed 1. The buffer is held by reference and must
 * outlive the synth. Hat and Tap draw from one noise state, so the order of their calls changes
 * the samples they produce.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resgen {

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

} // namespace

Synth::Synth(std::vector<float>& buffer, Edge edge)
    : buffer(buffer)
    , edge(edge)
{
}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
double Synth::MidiToFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Synth::Add(long index, double value)
{
    const long size = static_cast<long>(buffer.size());
    if (edge == Edge::Wrap) {
        // The remainder of a negative index is negative, hence the second step: -1 in a buffer of
        // 100 becomes 99. The buffer must not be empty here.
        index = ((index % size) + size) % size;
    } else if (index < 0 || index >= size) {
        return;
    }
    buffer[static_cast<size_t>(index)] += static_cast<float>(value);
}

double Synth::Noise()
{
    // This xorshift would stay at zero for good, so the seed must be non-zero; the fixed seed
    // makes every new synth repeat the same noise.
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    return (noiseState / 4294967295.0) * 2.0 - 1.0;
}

double Synth::Attack(double t, double attack)
{
    if (t >= attack) {
        return 1.0;
    }
    // The squared sine is flat at both ends and passes 0.5 halfway, so the rise has no corner.
    const double s = std::sin(0.5 * std::numbers::pi * t / attack);
    return s * s;
}

double Synth::Release(double t, double length, double release)
{
    if (t <= length) {
        return 1.0;
    }
    if (t >= length + release) {
        return 0.0;
    }
    const double c = std::cos(0.5 * std::numbers::pi * (t - length) / release);
    return c * c;
}

template <typename Voice> void Synth::Play(double start, double duration, Voice voice)
{
    const long first = std::lround(start * SAMPLE_RATE);
    const long count = std::lround(duration * SAMPLE_RATE);
    // The voice is called once per sample in rising time, even where Add drops the value; Kick,
    // Hat and Tap rely on this because they carry state between calls.
    for (long i = 0; i < count; ++i) {
        Add(first + i, voice(static_cast<double>(i) / SAMPLE_RATE));
    }
}

void Synth::Bell(const Note& note, double decay, double brightness)
{
    const double release = 0.08;
    Play(note.start, note.length + release, [&](double t) {
        const double phase = TAU * note.frequency * t;
        // The overtones fade faster than the fundamental, so the strike is bright and the tail
        // nearly a pure sine.
        const double tone = std::sin(phase) + (0.18 + 0.2 * brightness) * std::sin(2 * phase) * std::exp(-t * 6)
            + (0.05 + 0.1 * brightness) * std::sin(3 * phase) * std::exp(-t * 10);
        return note.amplitude * Attack(t, 0.004) * std::exp(-t / decay) * Release(t, note.length, release) * tone;
    });
}

void Synth::Pad(const Note& note)
{
    const double release = 0.6;
    Play(note.start, note.length + release, [&](double t) {
        const double phase = TAU * note.frequency * t;
        // Two slightly detuned partials give the pad its slow shimmer.
        const double tone = std::sin(phase) + 0.6 * std::sin(phase * 1.003) + 0.15 * std::sin(2 * phase);
        // The partials' weights 1 + 0.6 + 0.15 sum to 1.75, so dividing by it keeps the peak
        // within the amplitude.
        return note.amplitude * Attack(t, 0.35) * Release(t, note.length, release) * tone / 1.75;
    });
}

void Synth::Pluck(const Note& note, double decay)
{
    const double release = 0.05;
    Play(note.start, note.length + release, [&](double t) {
        const double phase = TAU * note.frequency * t;
        const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) * std::exp(-t * 8);
        return note.amplitude * Attack(t, 0.008) * std::exp(-t / decay) * Release(t, note.length, release) * tone;
    });
}

void Synth::Kick(double start, double amplitude)
{
    // The pitch falls quickly from about 120 Hz to 48 Hz, so the phase is
    // summed step by step.
    double phase = 0.0;
    Play(start, 0.3, [&](double t) {
        phase += TAU * (48.0 + 70.0 * std::exp(-t * 30)) / SAMPLE_RATE;
        // The release ends at 0.25 + 0.05 = 0.3 s, exactly the duration given to Play; changing
        // one means changing the other.
        return amplitude * Attack(t, 0.003) * std::exp(-t * 14) * Release(t, 0.25, 0.05) * std::sin(phase);
    });
}

void Synth::Hat(double start, double amplitude)
{
    double previous = 0.0;
    Play(start, 0.08, [&](double t) {
        const double noise = Noise();
        const double hiss = noise - previous; // a first difference keeps only the high part
        previous = noise;
        // The difference of two noise values can reach 2, which the 0.5 brings back to 1.
        return amplitude * 0.5 * Attack(t, 0.002) * std::exp(-t * 60) * Release(t, 0.06, 0.02) * hiss;
    });
}

void Synth::Tap(double start, double amplitude)
{
    double paper = 0.0;
    Play(start, 0.09, [&](double t) {
        paper += 0.25 * (Noise() - paper); // softened noise: paper, not hiss
        // The sine starts at zero by itself, so the thump needs no attack.
        const double thump = std::sin(TAU * 170.0 * t) * std::exp(-t * 55);
        const double envelope = Attack(t, 0.0015) * std::exp(-t * 70);
        return amplitude * Release(t, 0.07, 0.02) * (envelope * paper * 1.6 + 0.6 * thump);
    });
}

} // namespace resgen
