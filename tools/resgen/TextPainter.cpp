#include "TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace resgen {

namespace {

// Characters that may not begin a line of Japanese text, and those that may
// not end one.
bool IsClosing(char32_t c)
{
    static const std::u32string CLOSING = U"、。，．」』）】！？ー・…：；ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return CLOSING.find(c) != std::u32string::npos;
}

bool IsOpening(char32_t c) { return c == U'「' || c == U'『' || c == U'（' || c == U'【'; }

bool IsWide(char32_t c) { return c >= 0x2E80; }

// The next code point of UTF-8 text and its length in bytes.
char32_t Decode(const std::string& text, size_t at, size_t& length)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
        length = 1;
        return byte;
    }
    length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
    char32_t c = byte & (0x3F >> (length - 1));
    for (size_t i = 1; i < length && at + i < text.size(); ++i) {
        c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    return c;
}

// Noto Serif CJK JP Bold for display lettering, or `sans` where it is missing.
LetteringFont SerifOr(const std::vector<std::string>& languages, const LetteringFont& sans)
{
    const std::optional<LetteringFont> serif = LetteringFont::Find(languages, "Noto Serif CJK JP", FC_WEIGHT_BOLD);
    return serif && serif->path.find("Serif") != std::string::npos ? *serif : sans;
}

// "U+00E4", "U+1F0A1".
std::string CodePoint(char32_t c)
{
    char named[16];
    std::snprintf(named, sizeof named, "U+%04X", static_cast<unsigned>(c));
    return named;
}

std::string TrimRight(std::string text)
{
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

// The fonts are looked up first, so a machine without a font for every
// language stops here before anything is started or drawn.
TextPainter::TextPainter(const std::vector<std::string>& languages)
    : sansFile(LetteringFont::Require(languages))
    , serifFile(SerifOr(languages, sansFile))
{
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

TextPainter::~TextPainter()
{
    for (auto& [key, font] : fonts) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
    // Releases fontconfig's cache, which would otherwise show as a leak.
    FcFini();
}

TTF_Font* TextPainter::Font(const TextStyle& style)
{
    const auto key = std::make_tuple(style.face, style.size);
    auto found = fonts.find(key);
    const LetteringFont& file = FileFor(style);
    if (found == fonts.end()) {
        TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), style.size, file.index);
        if (font == nullptr) {
            throw std::runtime_error("cannot open the font " + file.path + ": " + TTF_GetError());
        }
        found = fonts.emplace(key, font).first;
    }
    TTF_SetFontStyle(found->second, style.bold && !file.isBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(found->second, 0);
    return found->second;
}

Canvas TextPainter::Line(const std::string& text, const TextStyle& style)
{
    return Lettering(text, style, style.colour, style.colour, 0);
}

const LetteringFont& TextPainter::FileFor(const TextStyle& style) const
{
    return style.face == FontFace::Serif ? serifFile : sansFile;
}

// A letter the font lacks would be baked into the picture as an empty box.
void TextPainter::RequireLetters(TTF_Font* font, const std::string& text, const TextStyle& style) const
{
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        const char32_t c = Decode(text, at, length);
        at += length;
        if (!TTF_GlyphIsProvided32(font, c))
            throw std::runtime_error(
                "the font " + FileFor(style).path + " has no letter " + CodePoint(c) + " for \"" + text + "\"");
    }
}

Canvas TextPainter::Lettering(const std::string& text, const TextStyle& style, Rgba top, Rgba bottom, int shadow)
{
    TTF_Font* font = Font(style);
    RequireLetters(font, text, style);
    const SDL_Colour white { 255, 255, 255, 255 };
    Canvas face(TTF_RenderUTF8_Blended(font, text.c_str(), white));
    face.TintVertical(top, bottom);
    const int rim = std::max(0, style.outline);
    Canvas outline = face.Copy();
    if (rim > 0) {
        TTF_SetFontOutline(font, rim);
        outline = Canvas(TTF_RenderUTF8_Blended(font, text.c_str(), white));
        TTF_SetFontOutline(font, 0);
        outline.Recolour(style.outlineColour);
    }
    Canvas picture(outline.Width() + shadow, outline.Height() + shadow);
    if (shadow > 0) {
        Canvas shade = outline.Copy();
        shade.Recolour({ 0, 0, 0, 110 });
        picture.Draw(shade, shadow, shadow);
    }
    picture.Draw(outline, 0, 0);
    picture.Draw(face, rim, rim);
    return picture;
}

int TextPainter::Width(const std::string& text, const TextStyle& style)
{
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(Font(style), text.c_str(), &width, &height);
    return width + 2 * std::max(0, style.outline);
}

std::vector<std::string> TextPainter::Tokens(const std::string& text)
{
    // A token is the smallest piece a line may break after: a Latin word with
    // its trailing space, or one Japanese character with the punctuation
    // that must stay with it.
    std::vector<std::string> tokens;
    std::string current;
    bool isGlued = false; // an opening bracket waits for the character it opens
    const auto flush = [&] {
        if (!current.empty()) {
            tokens.push_back(current);
            current.clear();
        }
    };
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        const char32_t c = Decode(text, at, length);
        const std::string piece = text.substr(at, length);
        at += length;
        if (c == U'\n') {
            flush();
            tokens.push_back("\n");
        } else if (c == U' ') {
            current += piece;
            flush();
        } else if (IsWide(c) && IsClosing(c)) {
            if (current.empty() && !tokens.empty() && tokens.back() != "\n") {
                tokens.back() += piece;
            } else {
                current += piece;
            }
        } else if (IsWide(c)) {
            // A Japanese character stays with what stands right before it
            // without a space ("4枚", "「記"); then it ends the token,
            // unless it opens a bracket.
            current += piece;
            isGlued = IsOpening(c);
            if (!isGlued) {
                flush();
            }
        } else {
            isGlued = false;
            current += piece;
        }
    }
    flush();
    return tokens;
}

std::vector<std::string> TextPainter::WrapLines(const std::string& text, const TextStyle& style, int maxWidth)
{
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& token : Tokens(text)) {
        if (token == "\n") {
            lines.push_back(TrimRight(line));
            line.clear();
            continue;
        }
        const std::string candidate = line + token;
        if (!line.empty() && Width(TrimRight(candidate), style) > maxWidth) {
            lines.push_back(TrimRight(line));
            line = token;
        } else {
            line = candidate;
        }
    }
    lines.push_back(TrimRight(line));
    return lines;
}

Canvas TextPainter::Block(
    const std::string& text, const TextStyle& style, int maxWidth, int lineHeight, TextAlign align)
{
    const std::vector<std::string> lines = WrapLines(text, style, maxWidth);
    const int fontHeight = TTF_FontHeight(Font(style)) + 2 * std::max(0, style.outline);
    int width = 1;
    for (const std::string& line : lines) {
        width = std::max(width, Width(line, style));
    }
    Canvas block(width, lineHeight * static_cast<int>(lines.size() - 1) + fontHeight);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        Canvas picture = Line(lines[i], style);
        const int x = align == TextAlign::Centre ? (width - picture.Width()) / 2 : 0;
        block.Draw(picture, x, static_cast<int>(i) * lineHeight);
    }
    return block;
}

} // namespace resgen
