#pragma once

#include "Canvas.h"

#include <string>

namespace resgen {

class TextPainter;

// The full-screen poster that the advert stand-in shows after a match in
// place of a real advert: three of our own (made-up) other games, and a
// large "AD" mark so that nobody mistakes it for part of the game. A screen
// of another shape shows it whole, on a backdrop of the poster's own plain
// night blue, which its edges have all round.
class HouseAdvert {
public:
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;
    static constexpr int BACKDROP_SIZE = 16;

    static Canvas Make(TextPainter& text);
    static Canvas Backdrop();

private:
    static std::string Poster();
    static std::string Tile(int index, double top);
};

} // namespace resgen
