#pragma once

#include "Canvas.h"

namespace resgen {

// The colours the whole set shares: the green baize of the table, the gold
// of frames and lettering, the cream of paper and buttons, and the inks.
class Palette {
public:
    static constexpr const char* FELT = "#17704a";
    static constexpr const char* FELT_DARK = "#0a3a27";
    static constexpr const char* GOLD = "#e2b13c";
    static constexpr const char* GOLD_LIGHT = "#f7dc8a";
    static constexpr const char* GOLD_DARK = "#8a5d16";
    static constexpr const char* CREAM = "#fcf5e3";
    static constexpr const char* RED = "#c8202f";
    static constexpr const char* NAVY = "#1f3b7a";
    static constexpr const char* BROWN = "#3b2b1d";

    static constexpr Rgba INK { 59, 43, 29, 255 };
    static constexpr Rgba GREEN_INK { 17, 94, 62, 255 };
    static constexpr Rgba WHITE { 255, 255, 255, 255 };
    static constexpr Rgba GOLD_RGBA { 247, 220, 138, 255 };
    static constexpr Rgba GOLD_DEEP { 214, 150, 40, 255 };
    static constexpr Rgba SHADOW { 20, 12, 6, 255 };
};

} // namespace resgen
