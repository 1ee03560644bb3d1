#include "TextLayout.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Characters that may not start a line: Japanese closing marks, small kana,
// the long-vowel mark and the Latin closing punctuation that follows a word.
constexpr std::u32string_view NO_LINE_START = U"、。，．・：；？！ー…‥々ゝゞヽヾ゛゜"
                                              U"）〕］｝〉》」』】〙〗’”"
                                              U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
                                              U"),.!?:;]}%";
// Characters that may not end a line: opening brackets.
constexpr std::u32string_view NO_LINE_END = U"（〔［｛〈《「『【〘〖‘“([{";

bool IsNoLineStart(char32_t c) { return NO_LINE_START.find(c) != std::u32string_view::npos; }
bool IsNoLineEnd(char32_t c) { return NO_LINE_END.find(c) != std::u32string_view::npos; }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Scripts written without spaces: a line may break between any two of them.
bool IsCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF)
        || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000 || c == 0x2026 || c == 0x2025;
}

struct Character {
    char32_t code;
    std::string_view bytes;
};

// Splits UTF-8 into characters; a broken byte stands for itself.
std::vector<Character> Decode(std::string_view text)
{
    std::vector<Character> characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + length > text.size())
            length = 1;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        characters.push_back({ code, text.substr(i, length) });
        i += length;
    }
    return characters;
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    if (IsSpace(before) != IsSpace(after))
        return true;
    if (IsSpace(before))
        return false;
    if (!IsCjk(before) && !IsCjk(after))
        return false; // inside a Latin word
    return !IsNoLineStart(after) && !IsNoLineEnd(before);
}

// A piece that is never broken inside (a word, a Japanese character with the
// marks glued to it) or a run of spaces.
struct Segment {
    std::string text;
    bool isSpace;
};

std::vector<Segment> Segments(std::string_view paragraph)
{
    std::vector<Segment> segments;
    char32_t previous = 0;
    for (const Character& c : Decode(paragraph)) {
        if (segments.empty() || MayBreakBetween(previous, c.code))
            segments.push_back({ "", IsSpace(c.code) });
        segments.back().text += c.bytes;
        previous = c.code;
    }
    return segments;
}

// Fills lines greedily with whole segments; a segment wider than a line on
// its own is cut at the last character that still fits.
class LineFiller {
public:
    LineFiller(int maxWidth, const TextLayout::Measure& measure, std::vector<std::string>& lines)
        : maxWidth(maxWidth)
        , measure(measure)
        , lines(lines)
    {
    }

    void Add(const Segment& segment)
    {
        if (segment.isSpace) {
            if (!line.empty())
                pendingSpace += segment.text;
            return;
        }
        if (Fits(line + pendingSpace + segment.text)) {
            line += pendingSpace + segment.text;
            pendingSpace.clear();
            return;
        }
        if (!line.empty())
            Finish();
        if (Fits(segment.text)) {
            line = segment.text;
            return;
        }
        for (const Character& c : Decode(segment.text)) {
            if (!line.empty() && !Fits(line + std::string(c.bytes)))
                Finish();
            line += c.bytes;
        }
    }

    void Finish()
    {
        lines.push_back(line);
        line.clear();
        pendingSpace.clear();
    }

private:
    bool Fits(const std::string& candidate) const { return maxWidth <= 0 || measure(candidate) <= maxWidth; }

    int maxWidth;
    const TextLayout::Measure& measure;
    std::vector<std::string>& lines;
    std::string line;
    std::string pendingSpace;
};

} // namespace

std::vector<std::string> TextLayout::BreakLines(std::string_view text, int maxWidth, const Measure& measure)
{
    std::vector<std::string> lines;
    LineFiller filler(maxWidth, measure, lines);
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        for (const Segment& segment : Segments(text.substr(start, end - start)))
            filler.Add(segment);
        filler.Finish();
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

} // namespace engine
