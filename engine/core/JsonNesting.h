#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {

// JSON from outside the program (a template or scene of the resources, a
// value in a scenario script) is walked recursively once it is read: built
// into nodes, copied, compared, printed. A text nested deeper than any real
// one would overflow the stack there, so reading it stops at a limit far
// above what the game's own files need (a few levels per node of a tree).
class JsonNesting {
public:
    static constexpr int MAX_DEPTH = 256;

    // What reading throws at the limit: "it is nested deeper than 256 levels".
    struct TooDeep : std::runtime_error {
        TooDeep();
    };

    // Hand to nlohmann::json::parse as its callback; it throws TooDeep out
    // of the parse once the limit is passed.
    static nlohmann::json::parser_callback_t Limit();
};

} // namespace engine
