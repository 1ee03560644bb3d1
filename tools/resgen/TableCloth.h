#pragma once

#include "Canvas.h"

#include <cstdint>

namespace resgen {

// The green baize behind the match: lighter in the middle where the piles
// lie, with a faint woven grain and a quiet diamond quilting, painted pixel
// by pixel from a fixed hash so that every build makes the same cloth.
class TableCloth {
public:
    static Canvas Make(int width, int height);

private:
    static std::uint32_t Hash(std::uint32_t x, std::uint32_t y);
};

} // namespace resgen
