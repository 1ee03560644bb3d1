#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The page's query parameters, the browser's counterpart of the desktop's
// command line: ?lang=CODE, ?seed=N, ?debug=1, ?noads=1, ?autoplay=N. A
// parameter that is unknown or has a bad value is left out, and a line in
// `problems` says which, so a mistyped address still starts the game.
struct PageOptions {
    std::optional<std::string> language;
    std::optional<uint64_t> seed;
    bool debug = false;
    bool noAds = false;
    int autoplay = 0; // matches the self-play bot plays; 0: a person plays
    std::vector<std::string> problems;

    // `query` is location.search, with or without its "?"; `languages` are
    // the codes of the languages the game speaks, one of which ?lang= names.
    static PageOptions Parse(const std::string& query, const std::vector<std::string>& languages);
};
