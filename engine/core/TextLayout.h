#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Line breaking for labels, kept apart from the font so that it can be tested
// as a plain function. English breaks at spaces; Japanese may break between
// any two characters, except that a Latin word inside Japanese text
// ("RECORD") stays whole, a line never starts with a closing mark ("。",
// "、", "」", ...) and never ends with an opening one ("「", ...). A word too
// long for a line on its own is split where it must. "\n" always breaks.
class TextLayout {
public:
    // Width in pixels of a piece of UTF-8 text.
    using Measure = std::function<int(std::string_view)>;

    // The lines of `text` within `maxWidth` pixels (no limit when it is 0 or
    // less). Spaces at the ends of wrapped lines are dropped.
    static std::vector<std::string> BreakLines(std::string_view text, int maxWidth, const Measure& measure);
};

} // namespace engine
