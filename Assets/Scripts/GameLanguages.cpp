/*
 * Builds the set of languages from JSON documents and answers which one to use for a code or a
 * list of preferences. Read takes the declared codes, loads one document per code through the
 * Reader it is given, then settles the fallback and checks the languages against each other. A
 * failed check throws, so a caller gets either a complete set or none. The lookups all go through
 * Find, which ignores letter case; Named and Pick differ in what they do with a code that is not
 * there.
 */
#include "GameLanguages.h"

#include "LanguageSection.h"
#include "engine/core/FolderFiles.h"
#include "engine/core/OptionScanner.h"
#include "engine/core/Printable.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <utility>

namespace {

using Json = nlohmann::json;

constexpr const char* FOLDER = "Languages/";
constexpr size_t LONGEST_SUBTAG = 8;

std::string Quoted(std::string_view text)
{
    std::string quoted(1, '"');
    quoted += engine::Printable(text);
    quoted += '"';
    return quoted;
}

std::string FileName(std::string_view resourcePath) { return std::string(resourcePath) + ".json"; }

// The cast matters: std::tolower is undefined for a negative value, which a plain char holding a
// non-ASCII byte can be.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsAsciiLetterOrDigit(char c, bool letterOnly)
{
    const auto u = static_cast<unsigned char>(c);
    // The range test comes first because in some locales isalpha and isalnum also accept bytes
    // from 0x80 up.
    return u < 0x80 && (letterOnly ? std::isalpha(u) : std::isalnum(u));
}

// "ja", "en-GB", "zh-Hant-TW": subtags of one to eight letters and digits,
// the first of letters only. A code names its file, so nothing else is let
// through ("../x" never becomes a path).
bool IsLanguageTag(std::string_view tag)
{
    bool first = true;
    // Running while start <= size, not <, gives an empty tag or one ending in "-" a last empty
    // subtag, which is refused. "en-GB" is read as 0 to 2 and 3 to 5, then start is 6, past its
    // size of 5, and the loop ends.
    for (size_t start = 0; start <= tag.size(); first = false) {
        const size_t end = std::min(tag.find('-', start), tag.size());
        const std::string_view subtag = tag.substr(start, end - start);
        if (subtag.empty() || subtag.size() > LONGEST_SUBTAG
            || !std::all_of(subtag.begin(), subtag.end(), [&](char c) { return IsAsciiLetterOrDigit(c, first); }))
            return false;
        start = end + 1;
    }
    return true;
}

// Lower-case letters and digits, as the pictures' names carry them.
bool IsPictureCode(std::string_view code)
{
    return !code.empty() && code.size() <= LONGEST_SUBTAG && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

Language::Table Sentences(const LanguageSection& sentences)
{
    Language::Table table;
    for (const auto& [key, text] : sentences.Value().items()) {
        int id = 0;
        if (!engine::OptionScanner::ParseWhole(key, id))
            sentences.Fail("the sentence id " + Quoted(key) + " is not a whole number");
        if (!text.is_string())
            sentences.Fail("sentence " + key + " must be a text");
        // A JSON object holds each key once, so this catches two keys written differently that
        // parse to the same number.
        if (!table.emplace(id, text.get<std::string>()).second)
            sentences.Fail("sentence " + std::to_string(id) + " is there twice");
    }
    return table;
}

SpokenLanguage ReadLanguage(const GameLanguages::Reader& read, const std::string& code)
{
    SpokenLanguage language;
    language.file = FOLDER + code;
    const Json document = read(language.file);
    const LanguageSection file(document, FileName(language.file));
    language.code = file.Text("code");
    // Letter case counts here, unlike in Find: a declared "en-gb" does not match a file whose code
    // is "en-GB".
    if (language.code != code)
        file.Fail("its \"code\" is " + Quoted(language.code) + ", not " + Quoted(code) + " as its name says");
    language.pictures = file.Text("pictures");
    if (!IsPictureCode(language.pictures))
        file.Fail(
            "its \"pictures\" code " + Quoted(language.pictures) + " must be 1 to 8 lower-case letters and digits");
    language.sentences = Sentences(file.Section("sentences"));
    const LanguageSection dialogs = file.Section("dialogs");
    language.alreadyRunning = dialogs.Text("alreadyRunning");
    language.stopped = dialogs.Text("stopped");
    return language;
}

// Every language has the fallback's sentences and no others, so switching
// the language never makes a text go missing.
void CheckSentences(const SpokenLanguage& language, const SpokenLanguage& fallback)
{
    const std::string file = FileName(language.file);
    // Two passes, since neither alone proves the sets equal: this one finds what the language
    // lacks, the next what it has beyond the fallback.
    for (const auto& [id, text] : fallback.sentences)
        if (!language.sentences.contains(id))
            throw engine::TemplateError(
                file + ": has no sentence " + std::to_string(id) + ", which " + fallback.code + " has");
    for (const auto& [id, text] : language.sentences)
        if (!fallback.sentences.contains(id))
            throw engine::TemplateError(file + ": has a sentence " + std::to_string(id)
                + ", which the game does not have (" + fallback.code + " has none)");
}

std::vector<std::string> DeclaredCodes(const LanguageSection& declaration)
{
    const std::vector<std::string> codes = declaration.Texts("languages");
    if (codes.empty())
        declaration.Fail("names no language");
    std::set<std::string> seen;
    for (const std::string& code : codes) {
        if (!IsLanguageTag(code))
            declaration.Fail("names " + Quoted(code) + ", which is no language code (\"ja\", \"en-GB\")");
        // Compared in lower case because Find is: of "en-GB" and "en-gb" the second could never be
        // found.
        if (!seen.insert(Lower(code)).second)
            declaration.Fail("names " + Quoted(code) + " twice");
    }
    return codes;
}

// "zh-Hant-TW" is "zh-Hant" when broader; a single letter left at the end
// ("en-x" of "en-x-twain") goes with the subtag after it.
std::string_view Broader(std::string_view tag)
{
    size_t dash = tag.rfind('-');
    // In "en-x-twain" the last dash is at 4 and another at 2, so the cut moves to 2 and leaves
    // "en". In "zh-Hant-TW" the dash is at 7 with "n" at 5, so only "TW" goes. The test for dash
    // >= 2 keeps the index inside the tag.
    if (dash != std::string_view::npos && dash >= 2 && tag[dash - 2] == '-')
        dash -= 2;
    // A tag with no dash gives an empty view, which ends the loop in Pick.
    return dash == std::string_view::npos ? std::string_view() : tag.substr(0, dash);
}

} // namespace

GameLanguages GameLanguages::Read(const Reader& read)
{
    const Json document = read(DECLARATION);
    const LanguageSection declaration(document, FileName(DECLARATION));
    GameLanguages game;
    for (const std::string& code : DeclaredCodes(declaration))
        game.languages.push_back(ReadLanguage(read, code));
    const std::string fallback = declaration.Text("fallback");
    const auto found = std::find_if(game.languages.begin(), game.languages.end(),
        [&](const SpokenLanguage& language) { return language.code == fallback; });
    if (found == game.languages.end())
        declaration.Fail("falls back to " + Quoted(fallback) + ", which is not one of its languages");
    // Must be set before the loop below, which calls Fallback(). An index, unlike a pointer, stays
    // right when the object is copied.
    game.fallback = static_cast<size_t>(found - game.languages.begin());
    std::set<std::string> pictures;
    for (const SpokenLanguage& language : game.languages) {
        CheckSentences(language, game.Fallback());
        // An exact comparison is enough, since IsPictureCode lets no capitals through.
        if (!pictures.insert(language.pictures).second)
            throw engine::TemplateError(FileName(language.file) + ": its \"pictures\" code " + Quoted(language.pictures)
                + " is another language's too");
    }
    return game;
}

GameLanguages::Reader GameLanguages::FolderReader(std::filesystem::path root)
{
    // std::function needs a callable that can be copied, so the copies share one FolderFiles,
    // which lives as long as the last of them.
    const auto files = std::make_shared<const engine::FolderFiles>(std::move(root));
    return [files](std::string_view resourcePath) {
        return engine::Resources::ReadDocument(*files, resourcePath, "language file");
    };
}

const SpokenLanguage* GameLanguages::Find(std::string_view code) const
{
    const std::string wanted = Lower(code);
    for (const SpokenLanguage& language : languages)
        if (Lower(language.code) == wanted)
            return &language;
    // A pointer returned above points into the languages member, so it must not outlive this
    // object.
    return nullptr;
}

std::vector<std::string> GameLanguages::Codes() const
{
    std::vector<std::string> codes;
    for (const SpokenLanguage& language : languages)
        codes.push_back(language.code);
    return codes;
}

const SpokenLanguage& GameLanguages::Named(std::string_view option, std::string_view code) const
{
    // The result of Find is not tested: this relies on OneOf handing back one of the Codes() or
    // throwing.
    return *Find(engine::OptionScanner::OneOf(option, code, Codes()));
}

const SpokenLanguage& GameLanguages::Pick(const std::vector<std::string>& preferences) const
{
    // All broader forms of one preference are tried before the next preference: with "de" and "en"
    // spoken, "de-CH-1996" then "en" picks "de". Tags are only shortened, so "en" does not find
    // "en-GB". An empty preference is passed over, and an empty list gives the fallback.
    for (const std::string& preference : preferences)
        for (std::string_view tag = preference; !tag.empty(); tag = Broader(tag))
            if (const SpokenLanguage* language = Find(tag))
                return *language;
    return Fallback();
}
