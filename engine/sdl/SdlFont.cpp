/*
 * Finds one font file through fontconfig, opens it with SDL_ttf, and measures and draws single
 * lines with it. The constructor does the finding and opening; when a step fails it prints the
 * reason and leaves font null, after which measuring gives 0 and drawing gives nullptr. The size
 * is shared state: SetPixelSize has to come before the LineSkip, Width and RenderLine calls that
 * depend on it.
 */
#include "SdlFont.h"

#include "engine/core/Diagnostics.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace engine {

namespace {

constexpr int INITIAL_PIXEL_SIZE = 32;

} // namespace

SdlFont::SdlFont(const SystemFont& wanted)
{
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "%sthe font library cannot start (%s); texts are not drawn\n",
            Diagnostics::Prefix().c_str(), TTF_GetError());
        return;
    }
    const Face face = Find(wanted);
    if (face.file.empty()) {
        std::fprintf(
            stderr, "%sno font found through fontconfig; texts are not drawn\n", Diagnostics::Prefix().c_str());
        return;
    }
    font = TTF_OpenFontIndex(face.file.c_str(), INITIAL_PIXEL_SIZE, face.index);
    if (!font) {
        std::fprintf(stderr, "%sfont %s cannot be opened (%s); texts are not drawn\n", Diagnostics::Prefix().c_str(),
            face.file.c_str(), TTF_GetError());
        return;
    }
    pixelSize = INITIAL_PIXEL_SIZE;
}

SdlFont::~SdlFont()
{
    // The font has to be closed before TTF_Quit shuts its library down. TTF_WasInit is 0 when
    // TTF_Init failed, and then there is nothing to quit.
    if (font)
        TTF_CloseFont(font);
    if (TTF_WasInit())
        TTF_Quit();
}

SdlFont::Face SdlFont::Find(const SystemFont& wanted)
{
    Face face;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return face;
    FcPattern* pattern = FcPatternCreate();
    const auto* language = reinterpret_cast<const FcChar8*>(wanted.language.c_str());
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.family.c_str()));
    FcPatternAddString(pattern, FC_LANG, language);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    // Both substitutions have to run before FcFontMatch: the first applies the configured rules,
    // the second fills in what the pattern still leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to match, so it is copied into the path before match is
            // destroyed.
            face.file = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch)
                face.index = index;
        }
        FcLangSet* languages = nullptr;
        // A face without the language is still returned; the player is only told what to install.
        if (FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch
            && FcLangSetHasLang(languages, language) == FcLangDifferentLang)
            std::fprintf(stderr, "%sfont %s lacks the letters of %s (install %s)\n", Diagnostics::Prefix().c_str(),
                face.file.c_str(), wanted.language.c_str(), wanted.family.c_str());
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return face;
}

void SdlFont::SetPixelSize(int pixels)
{
    // SDL_ttf drops its cached glyphs on a resize, so asking for the current size again does
    // nothing.
    if (font && pixels > 0 && pixels != pixelSize) {
        TTF_SetFontSize(font, pixels);
        pixelSize = pixels;
    }
}

int SdlFont::LineSkip() const { return font ? TTF_FontLineSkip(font) : 0; }

int SdlFont::Width(std::string_view utf8) const
{
    int width = 0;
    // TTF_SizeUTF8 needs a terminated string, which a string_view need not be, hence the copy.
    if (font && !utf8.empty())
        TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, nullptr);
    return width;
}

SurfacePtr SdlFont::RenderLine(const std::string& utf8) const
{
    if (!font || utf8.empty())
        return nullptr;
    SurfacePtr line(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color { 255, 255, 255, 255 }));
    if (!line || line->format->format == SDL_PIXELFORMAT_ARGB8888)
        return line;
    // The unconverted surface is freed on return; a failed conversion gives nullptr.
    return SurfacePtr(SDL_ConvertSurfaceFormat(line.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

} // namespace engine
