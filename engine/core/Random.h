#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one shared random generator of an application instance. Seeded from
// entropy unless a seed is given (tests, replays, `--seed`).
class Random {
public:
    Random(); // seeded from entropy
    explicit Random(uint64_t seed); // fixed seed

    void Seed(uint64_t seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the
    // range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

private:
    std::mt19937_64 generator;
};

} // namespace engine
