/*
 * Aborts a JSON parse by throwing from the parser's callback.
 */
#include "JsonNesting.h"

#include <string>

namespace engine {

JsonNesting::TooDeep::TooDeep()
    : std::runtime_error("it is nested deeper than " + std::to_string(MAX_DEPTH) + " levels")
{
}

nlohmann::json::parser_callback_t JsonNesting::Limit()
{
    return [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        // Depth 256 still passes; 257 throws.
        if (depth > MAX_DEPTH)
            throw TooDeep();
        // False would make the parser discard the value.
        return true;
    };
}

} // namespace engine
