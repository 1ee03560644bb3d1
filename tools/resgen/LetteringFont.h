#pragma once

#include <optional>
#include <string>
#include <vector>

namespace resgen {

// A font file that can letter every language the game speaks, as fontconfig
// finds it. fontconfig answers every question with its nearest font, a Latin
// one if need be, and that one would bake empty boxes into the Japanese
// title and help pages; so a font counts only when fontconfig says it covers
// each of the languages. Without one the generator, and the configure step
// that runs this check before the build, stop and name the package to
// install.
class LetteringFont {
public:
    std::string path;
    int index = 0; // the face in a collection (.ttc)
    bool isBold = false;

    // The first font fontconfig offers for text in `languages` (language
    // tags, "ja" first for this game's font) of `family` (any family when
    // null) near `weight` that covers all of them, or nothing.
    static std::optional<LetteringFont> Find(const std::vector<std::string>& languages, const char* family, int weight);
    // The regular font for `languages`; throws std::runtime_error naming the
    // languages and the package that brings such a font when there is none.
    static LetteringFont Require(const std::vector<std::string>& languages);
};

} // namespace resgen
