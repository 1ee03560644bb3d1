#pragma once

#include <cstdint>
#include <optional>

namespace engine {
struct ApplicationOptions;
}

// What a player may ask of the game's start, alike on every platform (the
// desktop's command line, the browser's query): a seed for the deals, the
// game without the advert network (its node left out of the first scene, so
// the advert hook stays inert), and the match's debug flag.
struct GameStart {
    std::optional<uint64_t> seed; // none: the platform's own (entropy, a runner's seed)
    bool noAds = false;
    bool debug = false;

    void ApplyTo(engine::ApplicationOptions& options) const;
};
