#pragma once

#include "SpokenLanguage.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The languages the game speaks and the one it falls back to, declared once
// in resources/Languages/Languages.json, each read from its own file beside
// it ("Languages/ja"). A language is added by its file and its code in that
// list: nothing else names one. The game reads them at start-up through its
// resources; the programs around it (the command line's --lang, the picture
// generator, the web's list of texts) read the same files from a folder.
// Every file is checked as it is read, so a damaged one is named at once
// instead of showing a wrong or missing text later.
class GameLanguages {
public:
    // A JSON document of the resource tree by resource path; throws
    // engine::TemplateError naming the file when it is missing or not JSON.
    using Reader = std::function<nlohmann::json(std::string_view resourcePath)>;

    static constexpr const char* DECLARATION = "Languages/Languages";

    // Throws engine::TemplateError naming the file and what is wrong in it.
    static GameLanguages Read(const Reader& read);
    // The documents of a resource tree kept as files under `root`.
    static Reader FolderReader(std::filesystem::path root);

    // In the declared order.
    const std::vector<SpokenLanguage>& All() const { return languages; }
    const SpokenLanguage& Fallback() const { return languages[fallback]; }
    // The language of that code (letter case aside), or nullptr.
    const SpokenLanguage* Find(std::string_view code) const;
    std::vector<std::string> Codes() const;
    // The language a player names by its code (--lang), or engine::BadOption
    // naming `option` and the languages there are.
    const SpokenLanguage& Named(std::string_view option, std::string_view code) const;
    // The first of `preferences` (language tags, the most wanted first) that
    // the game speaks, else the fallback. A tag the game lacks counts by its
    // broader forms too: "de-CH-1996" is "de-CH", then "de".
    const SpokenLanguage& Pick(const std::vector<std::string>& preferences) const;

private:
    // Only Read makes one, so there is always a fallback.
    GameLanguages() = default;

    std::vector<SpokenLanguage> languages;
    size_t fallback = 0;
};
