#pragma once

#include "PictureSink.h"

#include <string>

namespace resgen {

// The application icon at every size the desktop asks for: two fanned
// cards, an Ace of spades over an Ace of hearts, on a rounded green tile.
// Each size is rasterised from the drawing itself rather than shrunk from
// the largest, so the small ones stay sharp.
class IconSet {
public:
    static void Make(const PictureSink& add);

private:
    static std::string Drawing();
};

} // namespace resgen
