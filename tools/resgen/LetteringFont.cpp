/*
 * Chooses a font file by asking fontconfig for its candidates in order of preference and taking
 * the first that covers every requested language. Find() builds the query and walks the
 * candidates, Covers() tests each one, and Require() turns an empty result into an exception.
 */
#include "LetteringFont.h"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <stdexcept>

namespace resgen {

namespace {

// Only borrows the string's characters; a temporary passed here lives until the end of the full
// call that uses it.
const FcChar8* Text(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }

// fontconfig's name of a language's letters: "ja", "de", "zh-tw"; a tag it
// has no letters for ("en-gb") counts by its broader form ("en").
std::string OrthographyOf(const std::string& language)
{
    std::string tag;
    for (const char c : language)
        tag += char(std::tolower(static_cast<unsigned char>(c)));
    // Drops one subtag at a time from the right; a tag without a hyphen is returned even when
    // fontconfig does not know it.
    while (FcLangGetCharSet(Text(tag)) == nullptr && tag.find('-') != std::string::npos)
        tag.erase(tag.rfind('-'));
    return tag;
}

bool Covers(FcPattern* font, const std::vector<std::string>& languages)
{
    // Points into the pattern, which keeps ownership, so it is not destroyed here.
    FcLangSet* covered = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &covered) != FcResultMatch)
        return false;
    for (const std::string& language : languages) {
        // Only FcLangEqual counts: a font for the same language in another territory, such as
        // zh-cn for zh-tw, is refused.
        if (FcLangSetHasLang(covered, Text(OrthographyOf(language))) != FcLangEqual)
            return false;
    }
    return true;
}

std::string Listed(const std::vector<std::string>& languages)
{
    std::string listed;
    for (const std::string& language : languages)
        listed += (listed.empty() ? "" : ", ") + language;
    return listed;
}

} // namespace

std::optional<LetteringFont> LetteringFont::Find(
    const std::vector<std::string>& languages, const char* family, int weight)
{
    FcPattern* pattern = FcPatternCreate();
    for (const std::string& language : languages) {
        FcPatternAddString(pattern, FC_LANG, Text(OrthographyOf(language)));
    }
    if (family != nullptr) {
        // Family and weight only steer the order of the candidates, so the font found may have
        // another family or weight.
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse keeps the whole list; trimming would drop fonts that add no characters to those
    // before them, perhaps the one that covers every language.
    FcFontSet* offered = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    std::optional<LetteringFont> font;
    for (int i = 0; offered != nullptr && i < offered->nfont && !font; ++i) {
        FcPattern* match = FcFontRenderPrepare(nullptr, pattern, offered->fonts[i]);
        FcChar8* path = nullptr;
        if (match != nullptr && Covers(match, languages)
            && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            font.emplace();
            // Copied before the pattern that owns the path is destroyed below.
            font->path = reinterpret_cast<const char*>(path);
            FcPatternGetInteger(match, FC_INDEX, 0, &font->index);
            int found = FC_WEIGHT_REGULAR;
            FcPatternGetInteger(match, FC_WEIGHT, 0, &found);
            // Records the weight actually found, not the one asked for; TextPainter adds its own
            // bold when this is false.
            font->isBold = found >= FC_WEIGHT_BOLD;
        }
        if (match != nullptr) {
            FcPatternDestroy(match);
        }
    }
    if (offered != nullptr) {
        FcFontSetDestroy(offered);
    }
    FcPatternDestroy(pattern);
    return font;
}

LetteringFont LetteringFont::Require(const std::vector<std::string>& languages)
{
    if (std::optional<LetteringFont> font = Find(languages, nullptr, FC_WEIGHT_REGULAR)) {
        return *font;
    }
    throw std::runtime_error("fontconfig finds no font that can show every language the game speaks ("
        + Listed(languages)
        + "), so the title and help pages cannot be lettered; install the Debian package fonts-noto-cjk");
}

} // namespace resgen
