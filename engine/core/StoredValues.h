#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The text of a saved store: one JSON object of key: 32-bit integer, the
// same in the desktop's save.json and wherever another platform keeps it, so
// a save moves between them unchanged and a damaged one is judged alike.
class StoredValues {
public:
    // Reads `text` into `values`; answers why it is not an object of 32-bit
    // integers ("it is not valid JSON", ...), or an empty string when it is
    // one. `values` is left as it was when the text is refused.
    static std::string Parse(std::string_view text, std::map<std::string, int32_t>& values);
    // The text to store, ending in a newline.
    static std::string Text(const std::map<std::string, int32_t>& values);
};

} // namespace engine
