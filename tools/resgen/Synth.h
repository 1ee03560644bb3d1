#pragma once

#include <cstdint>
#include <vector>

namespace resgen {

// What happens to a sound that runs past the end of its buffer: cut off
// (a one-shot effect), or carried round to the start (a looping piece, so
// the loop seam is as smooth as any other moment of it).
enum class Edge { Stop, Wrap };

struct Note {
    double start = 0.0; // seconds
    double frequency = 440.0;
    double length = 0.5; // seconds until the release begins
    double amplitude = 0.2;
};

// The instruments of the generator's sounds, each adding its samples to a
// shared mono buffer at 44.1 kHz. Every voice begins and ends at zero with
// a smooth envelope, so no note clicks where it starts or stops.
class Synth {
public:
    static constexpr int SAMPLE_RATE = 44100;

    Synth(std::vector<float>& buffer, Edge edge);

    // A soft bell or electric-piano tone: the fundamental and a few
    // harmonics, decaying; `brightness` (0 … 1) raises the harmonics.
    void Bell(const Note& note, double decay, double brightness);
    // A slow-breathing chord pad voice.
    void Pad(const Note& note);
    // A round, plucked bass note.
    void Pluck(const Note& note, double decay);
    void Kick(double start, double amplitude);
    void Hat(double start, double amplitude);
    // The card itself meeting the pile: a short papery noise and a thump.
    void Tap(double start, double amplitude);

    static double MidiToFrequency(int midi);

private:
    std::vector<float>& buffer;
    Edge edge;
    std::uint32_t noiseState = 0x2545F491u;

    void Add(long index, double value);
    // Adds `voice`(t) for t from 0 over `duration` seconds, from `start` on.
    template <typename Voice> void Play(double start, double duration, Voice voice);
    double Noise();
    static double Release(double t, double length, double release);
    static double Attack(double t, double attack);
};

} // namespace resgen
