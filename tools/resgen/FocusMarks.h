#pragma once

#include "PictureSink.h"

#include <string>

namespace resgen {

// The marks of keyboard play, in a colour of their own that no other piece
// uses, so a player at the keys finds them at a glance on gold buttons and
// green cloth alike: the focus ring, drawn in pieces that the engine fits
// around a button of any size (a rounded corner whose outer side is up and
// left, which the template turns to the other corners, and a straight edge
// lying and upright; the band is the same on both of its sides),
// and the highlight of a card of the player's row, a frame around it and a
// pointer above it.
class FocusMarks {
public:
    static constexpr int CORNER = 40;
    static constexpr int EDGE_LENGTH = 32;
    static constexpr int THICKNESS = 16;
    static constexpr int HIGHLIGHT_WIDTH = 172;
    static constexpr int HIGHLIGHT_HEIGHT = 232;
    static constexpr int POINTER_WIDTH = 64;
    static constexpr int POINTER_HEIGHT = 44;

    static void Make(const PictureSink& add);

private:
    // The ring's band across its thickness: a dark rim on both sides around
    // a bright core, stroked along `element`, the opening of an SVG element
    // ("<path d=\"...\"") that each layer closes with its own stroke.
    static std::string Band(const std::string& element, double width);
};

} // namespace resgen
