#pragma once

#include "PictureSink.h"

#include <string>

namespace resgen {

class TextPainter;

// The two title backgrounds, Japanese ("Bg") and English ("Bg_en"): a fan
// of cards and the logo in the upper half, and below it a calm stretch of
// baize from y 900 to 1800, where the five menu buttons stand as separate
// nodes over the picture. The gold frame runs round the 1080 × 1920 design
// area; the baize goes on beyond it to the size of the table cloth, so a
// tall phone or a wide window shows more baize instead of black bands.
class TitleArt {
public:
    static constexpr int WIDTH = 1440;
    static constexpr int HEIGHT = 2560;
    static constexpr int DESIGN_WIDTH = 1080;
    static constexpr int DESIGN_HEIGHT = 1920;

    static void Make(TextPainter& text, const PictureSink& add);

private:
    static std::string Backdrop();
    static std::string Fan();
};

} // namespace resgen
