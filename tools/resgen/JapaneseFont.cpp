/*
 * Find asks fontconfig for its nearest match and then checks that the match really covers
 * Japanese, while Require turns an empty answer into an error. The patterns made here are owned by
 * Find and are destroyed on each path that returns.
 */
#include "JapaneseFont.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace resgen {

namespace {

const FcChar8* Text(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Only FcLangEqual counts as covered. The language set still belongs to the pattern and must not
// be freed.
bool CoversJapanese(FcPattern* font)
{
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch
        && FcLangSetHasLang(languages, Text("ja")) == FcLangEqual;
}

} // namespace

std::optional<JapaneseFont> JapaneseFont::Find(const char* family, int weight)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, Text("ja"));
    if (family != nullptr) {
        FcPatternAddString(pattern, FC_FAMILY, Text(family));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    // Both substitutions have to come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return std::nullopt;
    }
    std::optional<JapaneseFont> font;
    FcChar8* path = nullptr;
    if (CoversJapanese(match) && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        font.emplace();
        // The path points into the match, so it is copied before the match is destroyed.
        font->path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(match, FC_INDEX, 0, &font->index);
        // A font that states no weight keeps this value and counts as not bold.
        int found = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &found);
        font->isBold = found >= FC_WEIGHT_BOLD;
    }
    FcPatternDestroy(match);
    return font;
}

JapaneseFont JapaneseFont::Require()
{
    if (std::optional<JapaneseFont> font = Find(nullptr, FC_WEIGHT_REGULAR)) {
        return *font;
    }
    throw std::runtime_error("fontconfig finds no font that can show Japanese, so the Japanese title and help "
                             "pages cannot be lettered; install the Debian package fonts-noto-cjk");
}

} // namespace resgen
