#pragma once

#include "Canvas.h"

#include <map>
#include <string>

namespace resgen {

class TextPainter;

// One picture showing every generated picture as a thumbnail over a
// checkerboard (so transparency and white pieces show), captioned with its
// resource path: the whole set at a glance for anyone reviewing the art.
class ContactSheet {
public:
    static Canvas Make(const std::map<std::string, Canvas>& pictures, TextPainter& text);

private:
    static constexpr int CELL = 220;
    static constexpr int THUMB = 190;
    static constexpr int CAPTION = 34;
    static constexpr int COLUMNS = 12;

    static Canvas Thumbnail(const Canvas& picture);
};

} // namespace resgen
