#pragma once

#include "Canvas.h"
#include "LetteringFont.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace resgen {

enum class FontFace { Sans, Serif };
enum class TextAlign { Left, Centre };

struct TextStyle {
    FontFace face = FontFace::Sans;
    int size = 32;
    Rgba colour {};
    bool bold = false;
    int outline = 0;
    Rgba outlineColour {};

    static TextStyle Plain(int size, Rgba colour, bool bold = false)
    {
        TextStyle style;
        style.size = size;
        style.colour = colour;
        style.bold = bold;
        return style;
    }
    // Bold display lettering with a dark rim.
    static TextStyle Display(FontFace face, int size, int outline, Rgba outlineColour)
    {
        TextStyle style;
        style.face = face;
        style.size = size;
        style.bold = true;
        style.outline = outline;
        style.outlineColour = outlineColour;
        return style;
    }
};

// Lettering for every picture that carries words: the logo, the help pages,
// the badges and buttons. It finds fonts for every language the game speaks
// through fontconfig (Noto Sans CJK JP, and Noto Serif CJK JP Bold for
// display lettering when it is there; without one it refuses to start),
// refuses a text with a letter its font lacks, and wraps paragraphs itself,
// because SDL_ttf's wrapping lets "。" or "ー" begin a line and has no line
// spacing.
class TextPainter {
public:
    // `languages`: the codes of the languages the game speaks ("ja", "en").
    explicit TextPainter(const std::vector<std::string>& languages);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // One line; with an outline the picture grows by the outline on each side.
    Canvas Line(const std::string& text, const TextStyle& style);
    // Display lettering: one line filled with a top-to-bottom gradient, with
    // the style's outline and a drop shadow `shadow` pixels down and right.
    Canvas Lettering(const std::string& text, const TextStyle& style, Rgba top, Rgba bottom, int shadow);
    // A paragraph wrapped to `maxWidth`, "\n" starting a new line, each line
    // `lineHeight` apart.
    Canvas Block(const std::string& text, const TextStyle& style, int maxWidth, int lineHeight, TextAlign align);
    int Width(const std::string& text, const TextStyle& style);

private:
    LetteringFont sansFile;
    LetteringFont serifFile;
    std::map<std::tuple<FontFace, int>, TTF_Font*> fonts;

    const LetteringFont& FileFor(const TextStyle& style) const;
    TTF_Font* Font(const TextStyle& style);
    void RequireLetters(TTF_Font* font, const std::string& text, const TextStyle& style) const;
    std::vector<std::string> WrapLines(const std::string& text, const TextStyle& style, int maxWidth);
    static std::vector<std::string> Tokens(const std::string& text);
};

} // namespace resgen
