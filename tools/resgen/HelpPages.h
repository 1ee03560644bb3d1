#pragma once

#include "PictureSink.h"

#include <cstddef>
#include <string>
#include <vector>

class LanguageSection;
struct SpokenLanguage;

namespace resgen {

class TextPainter;

// The three help pages of a language, with the words of its file. Each page
// is a column of headings, paragraphs and small drawings of the table laid
// out from the top; the words of each language are written for its players
// rather than translated line by line, so the languages share only the
// drawings.
// A picture pixel is a design unit on the screen (the help screen shows the
// page at its own size), so the lettering sizes are what a phone shows: on
// one 360 CSS pixels wide, 3 units to the pixel, body text of 43 is 14 CSS
// pixels. The third page must end above y 1090: the six other-games buttons
// stand over its lower part.
class HelpPages {
public:
    static constexpr int WIDTH = 900;
    static constexpr int HEIGHT = 1550;
    static constexpr int LAST_PAGE_BOTTOM = 1090;

    // `file` is the language's file; its "help" holds the pages' words.
    static void Make(
        TextPainter& text, const PictureSink& add, const SpokenLanguage& language, const LanguageSection& file);

private:
    enum class Diagram { None, Table, Fits, Restart };
    // Which point of a label's line (x, y) gives: its left end, its
    // middle, or its right end, at its top.
    enum class Anchor { Left, Centre, Right };
    struct Label {
        double x;
        double y;
        std::string words;
        Anchor anchor;
    };
    struct Item {
        std::string heading;
        std::string paragraph;
        Diagram diagram = Diagram::None;
        std::vector<std::string> labels;
    };
    struct Page {
        std::string title;
        std::vector<Item> items;
        std::string where; // how messages name the page: "Languages/de.json: help page 2"
    };

    // What a language file calls each drawing, and how many words it labels.
    struct DrawingName {
        const char* name;
        Diagram diagram;
        size_t labels;
    };
    static constexpr DrawingName DRAWINGS[] = {
        { "table", Diagram::Table, 5 },
        { "fits", Diagram::Fits, 3 },
        { "restart", Diagram::Restart, 1 },
    };

    static std::vector<Page> Read(const LanguageSection& file);
    static Item ReadItem(const LanguageSection& item);
    static Canvas Lay(const Page& page, TextPainter& text, int pageIndex);
    // Appends a drawing whose top edge is at `top` to `drawing`, with its
    // words placed as labels; returns the drawing's height.
    static double Draw(Diagram diagram, const std::vector<std::string>& words, double top, std::string& drawing,
        std::vector<Label>& labels);
    static double TableDrawing(
        double top, std::string& drawing, std::vector<Label>& labels, const std::vector<std::string>& words);
    static double FitsDrawing(
        double top, std::string& drawing, std::vector<Label>& labels, const std::vector<std::string>& words);
    static double RestartDrawing(
        double top, std::string& drawing, std::vector<Label>& labels, const std::vector<std::string>& words);
};

} // namespace resgen
