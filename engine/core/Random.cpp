#include "Random.h"

#include <algorithm>

namespace engine {

Random::Random()
{
    std::random_device entropy;
    Seed((uint64_t(entropy()) << 32) | entropy());
}

Random::Random(uint64_t seed)
    : generator(seed)
{
}

void Random::Seed(uint64_t seed) { generator.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator);
}

// The standard real distributions stop short of their upper bound, but the
// game asks for both ends included. 53 random bits scaled by 1 / (2^53 - 1)
// give a fraction in [0, 1] with both ends reachable; the clamp keeps the
// rounding of the float result inside the bounds.
float Random::Range(float minInclusive, float maxInclusive)
{
    constexpr double BITS_MAX = double((uint64_t(1) << 53) - 1);
    const double fraction = double(generator() >> 11) / BITS_MAX;
    const double value = double(minInclusive) + (double(maxInclusive) - double(minInclusive)) * fraction;
    const auto [low, high] = std::minmax(minInclusive, maxInclusive);
    return std::clamp(float(value), low, high);
}

} // namespace engine
