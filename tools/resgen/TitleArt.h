#pragma once

#include "Canvas.h"
#include "PictureSink.h"

#include <string>

class LanguageSection;
struct SpokenLanguage;

namespace resgen {

class TextPainter;

// The title background of a language ("Bg_jp", "Bg_en"): a fan of cards and
// the logo lettered in its words in the upper half, and below it a calm
// stretch of baize from y 900 to 1800, where the five menu buttons stand as
// separate nodes over the picture. The gold frame runs round the 1080 × 1920 design
// area; the baize goes on beyond it to the size of the table cloth, so a
// tall phone or a wide window shows more baize instead of black bands.
class TitleArt {
public:
    static constexpr int WIDTH = 1440;
    static constexpr int HEIGHT = 2560;
    static constexpr int DESIGN_WIDTH = 1080;
    static constexpr int DESIGN_HEIGHT = 1920;

    // `title` is the "title" of the language's file: the game's name as the
    // language writes it ("name", lettered "nameSize" high, its middle
    // "nameMiddle" from the design area's top) and a "tagline" below it, in
    // "gold" or "cream".
    static void Make(
        TextPainter& text, const PictureSink& add, const SpokenLanguage& language, const LanguageSection& title);

private:
    static std::string Backdrop();
    static std::string Fan();
    // The lettering must stay inside the gold frame, above the menu.
    static void CheckFits(const Canvas& lettering, int top, const char* what, const LanguageSection& title);
};

} // namespace resgen
