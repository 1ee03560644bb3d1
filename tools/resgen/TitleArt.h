#pragma once

#include "PictureSink.h"

#include <string>

namespace resgen {

class TextPainter;

// The two title backgrounds, Japanese ("Bg") and English ("Bg_en"): a fan
// of cards and the logo in the upper half, and below it a calm stretch of
// baize from y 900 to 1800, where the five menu buttons stand as separate
// nodes over the picture.
class TitleArt {
public:
    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;

    static void Make(TextPainter& text, const PictureSink& add);

private:
    static std::string Backdrop();
    static std::string Fan();
};

} // namespace resgen
