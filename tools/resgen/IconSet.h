#pragma once

#include "PictureSink.h"

#include <string>

namespace resgen {

// The application icon at every size the desktop and the web app ask for:
// two fanned cards, an Ace of spades over an Ace of hearts, on a rounded
// green tile. Each size is rasterised from the drawing itself rather than
// shrunk from the largest, so the small ones stay sharp. The web's maskable
// icon shows the same two cards inside the circle that every phone's mask
// keeps, on the tile's green running out to the edges, since a launcher
// may cut it to a circle, a squircle or a rounded square.
class IconSet {
public:
    static void Make(const PictureSink& add);

private:
    static std::string Tile();
    static std::string Cards();
    static std::string MaskableDrawing();
};

} // namespace resgen
