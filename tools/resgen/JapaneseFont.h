#pragma once

#include <optional>
#include <string>

namespace resgen {

// A font file that can letter Japanese, as fontconfig finds it. fontconfig
// answers every question with its nearest font, a Latin one if need be, and
// that one would bake empty boxes into the Japanese title and help pages; so
// a font counts only when fontconfig says it covers Japanese. Without one
// the generator, and the configure step that runs this check before the
// build, stop and name the package to install.
class JapaneseFont {
public:
    std::string path;
    int index = 0; // the face in a collection (.ttc)
    bool isBold = false;

    // The font fontconfig picks for Japanese text of `family` (any family
    // when null) near `weight`, or nothing when that font cannot show
    // Japanese.
    static std::optional<JapaneseFont> Find(const char* family, int weight);
    // The regular Japanese font; throws std::runtime_error naming the
    // package that brings one when there is none.
    static JapaneseFont Require();
};

} // namespace resgen
