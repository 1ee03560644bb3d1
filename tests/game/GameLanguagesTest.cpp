/*
 * Checks how the game's languages are read from a declaration file and one file per language, how
 * one is then chosen, and how damaged files are reported. GameLanguages::Read gets its JSON
 * through a reader function, so the same code runs here on the real resource folder and on copies
 * in memory. The tests of lookup and choice use the real files. The damage cases each change a
 * fresh set of copies and compare the whole error text, and the last test tries the folder reader
 * on files it writes itself.
 */
#include "GameLanguages.h"
#include "TempDirectory.h"
#include "engine/core/OptionScanner.h"
#include "engine/core/TemplateError.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// A reader takes a resource path without ".json" and returns the parsed document. This one reads
// the source tree, and Documents fills its copies from it.
const GameLanguages::Reader SOURCE
    = GameLanguages::FolderReader(std::filesystem::path(VELLIX_SOURCE_DIR) / "resources");

// The game's own language files, held in memory so that a case can damage
// one of them.
class Documents {
public:
    // Only these three documents are held, so any other language a case declares has no file.
    Documents()
    {
        for (const char* path : { GameLanguages::DECLARATION, "Languages/ja", "Languages/en" })
            documents[path] = SOURCE(path);
    }

    // A path that is not held yet gets a null document here, which then counts as present. To make
    // a file missing, a case has to use Remove.
    Json& operator[](const std::string& path) { return documents[path]; }
    void Remove(const std::string& path) { documents.erase(path); }

    GameLanguages Read() const
    {
        // Stands in for the folder reader. It looks paths up with find, because operator[] would
        // add the missing entry and is not available in a const method. The path is turned into a
        // std::string because the map's keys are compared as strings.
        return GameLanguages::Read([this](std::string_view path) {
            const auto found = documents.find(std::string(path));
            // Thrown as the error type FailureOf catches, with the text that the cases about a
            // missing file expect.
            if (found == documents.end())
                throw engine::TemplateError(std::string(path) + ".json: no such file");
            // Returned by value, so the reading code works on a copy and the held document keeps
            // its state.
            return found->second;
        });
    }

private:
    std::map<std::string, Json> documents;
};

// Turns the outcome into a text that can be compared. A set of files that reads without error
// gives "no failure", which matches none of the expected messages, and exceptions of other types
// pass through and fail the test.
std::string FailureOf(const Documents& documents)
{
    try {
        documents.Read();
    } catch (const engine::TemplateError& error) {
        return error.what();
    }
    return "no failure";
}

TEST(GameLanguagesTest, TheGameSpeaksJapaneseAndEnglishAndFallsBackToEnglish)
{
    const GameLanguages languages = GameLanguages::Read(SOURCE);
    EXPECT_EQ(languages.Codes(), (std::vector<std::string> { "ja", "en" }));
    EXPECT_EQ(languages.Fallback().code, "en");
    const SpokenLanguage& japanese = *languages.Find("ja");
    EXPECT_EQ(japanese.file, "Languages/ja");
    // Picture names are built from the file's "pictures" code, which is jp for ja, and not from
    // the language code.
    EXPECT_EQ(japanese.TitlePicture(), "Textures/Title/Bg_jp");
    EXPECT_EQ(japanese.HelpPicture(0), "Textures/Help/vellix_help_jp0");
    EXPECT_EQ(languages.Find("en")->HelpPicture(2), "Textures/Help/vellix_help_en2");
    EXPECT_EQ(japanese.alreadyRunning, "Vellix はすでに起動しています。");
    EXPECT_EQ(japanese.stopped, "Vellix は次の理由で終了しました。");
    EXPECT_EQ(languages.Find("en")->alreadyRunning, "Vellix is already running.");
    EXPECT_EQ(languages.Find("en")->stopped, "Vellix had to stop:");
    // Find ignores letter case and returns a pointer to the stored entry, so both spellings must
    // give the same address. A language that is not declared gives null.
    EXPECT_EQ(languages.Find("JA"), &japanese);
    EXPECT_EQ(languages.Find("fr"), nullptr);
}

struct PickCase {
    const char* name;
    std::vector<std::string> preferences;
    const char* picked;
};

class GameLanguagesPick : public ::testing::TestWithParam<PickCase> { };

// Pick goes through the preferences in order, compares by language without regard to region,
// script or letter case, and ends at the fallback when none matches.
TEST_P(GameLanguagesPick, TakesTheFirstPreferenceItSpeaks)
{
    // Static, so the files are read once for all the cases that run in this process; const, so no
    // case can change what the next one sees.
    static const GameLanguages languages = GameLanguages::Read(SOURCE);
    EXPECT_EQ(languages.Pick(GetParam().preferences).code, GetParam().picked);
}

// The fallback is en as well, so a case that expects en proves a match only if ja comes later in
// its list. In "TheFirstItSpeaks", fr and de-DE are passed over and en-GB is taken as en before ja
// is reached. In "APrivateUseTagGoesWithItsSingleton", ja would be picked if en-x-twain were not
// understood as en.
INSTANTIATE_TEST_SUITE_P(Preferences, GameLanguagesPick,
    ::testing::Values(PickCase { "None", {}, "en" }, PickCase { "Japanese", { "ja" }, "ja" },
        PickCase { "ARegionCountsByItsLanguage", { "ja-JP" }, "ja" }, PickCase { "LetterCaseAside", { "JA-jp" }, "ja" },
        PickCase { "ScriptAndRegionToo", { "zh-Hant-TW", "ja-Jpan-JP" }, "ja" },
        PickCase { "APrivateUseTagGoesWithItsSingleton", { "en-x-twain", "ja" }, "en" },
        PickCase { "TheFirstItSpeaks", { "fr", "de-DE", "en-GB", "ja" }, "en" },
        PickCase { "NoneItSpeaks", { "fr", "*", "" }, "en" }),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// Named is strict where Pick is lenient: given fr, Pick falls back to en, but Named throws a
// BadOption that holds the option's name, the declared codes in their order and the refused value.
TEST(GameLanguagesTest, APlayerNamesOneOfItsLanguages)
{
    const GameLanguages languages = GameLanguages::Read(SOURCE);
    EXPECT_EQ(languages.Named("--lang", "ja").code, "ja");
    try {
        languages.Named("--lang", "fr");
        FAIL() << "fr is no language of the game";
    } catch (const engine::BadOption& error) {
        EXPECT_STREQ(error.what(), "--lang wants ja or en, not 'fr'");
    }
}

// The damage is a function, so a case can change, replace or remove any of the held documents.
struct DamageCase {
    const char* name;
    std::function<void(Documents&)> damage;
    const char* message;
};

class GameLanguagesDamaged : public ::testing::TestWithParam<DamageCase> { };

// A damaged file is named with what is wrong in it, before any text is shown.
TEST_P(GameLanguagesDamaged, IsNamedWithWhatIsWrong)
{
    // Built anew from the source files for each case, so no damage carries over to the next.
    Documents documents;
    GetParam().damage(documents);
    EXPECT_EQ(FailureOf(documents), GetParam().message);
}

// The file named is the one where the fault shows, not always the one that was changed: giving ja
// the pictures code "en" is reported against en, the later of the two in the list. The fallback's
// sentences are the measure for the others, so ja may neither lack 111 nor add 138. Sentence ids
// are compared as numbers, which makes "0111" a second 111.
INSTANTIATE_TEST_SUITE_P(Files, GameLanguagesDamaged,
    ::testing::Values(DamageCase { "NoDeclaration", [](Documents& d) { d.Remove("Languages/Languages"); },
                          "Languages/Languages.json: no such file" },
        DamageCase { "DeclarationNoObject", [](Documents& d) { d["Languages/Languages"] = Json::array(); },
            "Languages/Languages.json: must hold an object" },
        DamageCase { "NoList", [](Documents& d) { d["Languages/Languages"]["languages"] = "ja"; },
            "Languages/Languages.json: \"languages\" must be a list of texts" },
        DamageCase { "EmptyList", [](Documents& d) { d["Languages/Languages"]["languages"] = Json::array(); },
            "Languages/Languages.json: names no language" },
        DamageCase { "APathForACode",
            [](Documents& d) {
                // A braced list of plain texts becomes a JSON array. The bad code is refused
                // before its file is asked for, or the message would be "no such file".
                d["Languages/Languages"]["languages"] = { "ja", "../../x" };
            },
            "Languages/Languages.json: names \"../../x\", which is no language code (\"ja\", \"en-GB\")" },
        DamageCase { "ACodeTwice",
            [](Documents& d) {
                // Counts as a repeat of "ja" because codes are compared without regard to letter
                // case.
                d["Languages/Languages"]["languages"] = { "ja", "en", "JA" };
            },
            "Languages/Languages.json: names \"JA\" twice" },
        DamageCase { "FallbackNotSpoken", [](Documents& d) { d["Languages/Languages"]["fallback"] = "fr"; },
            "Languages/Languages.json: falls back to \"fr\", which is not one of its languages" },
        DamageCase { "NoFallback", [](Documents& d) { d["Languages/Languages"].erase("fallback"); },
            "Languages/Languages.json: has no \"fallback\"" },
        DamageCase { "ADeclaredLanguageWithoutItsFile",
            [](Documents& d) {
                // A well-formed code passes the checks on the declaration, so the error comes only
                // when its file is read.
                d["Languages/Languages"]["languages"] = { "ja", "en", "de" };
            },
            "Languages/de.json: no such file" },
        DamageCase { "AnotherLanguagesCode", [](Documents& d) { d["Languages/ja"]["code"] = "en"; },
            "Languages/ja.json: its \"code\" is \"en\", not \"ja\" as its name says" },
        DamageCase { "APictureCodeThatIsAPath", [](Documents& d) { d["Languages/ja"]["pictures"] = "../jp"; },
            "Languages/ja.json: its \"pictures\" code \"../jp\" must be 1 to 8 lower-case letters and digits" },
        DamageCase { "AnotherLanguagesPictures", [](Documents& d) { d["Languages/ja"]["pictures"] = "en"; },
            "Languages/en.json: its \"pictures\" code \"en\" is another language's too" },
        DamageCase { "NoSentences", [](Documents& d) { d["Languages/en"].erase("sentences"); },
            "Languages/en.json: has no \"sentences\"" },
        DamageCase { "ASentenceMissing", [](Documents& d) { d["Languages/ja"]["sentences"].erase("111"); },
            "Languages/ja.json: has no sentence 111, which en has" },
        DamageCase { "ASentenceTheGameLacks", [](Documents& d) { d["Languages/ja"]["sentences"]["138"] = "x"; },
            "Languages/ja.json: has a sentence 138, which the game does not have (en has none)" },
        DamageCase { "ASentenceIdThatIsNoNumber", [](Documents& d) { d["Languages/en"]["sentences"]["back"] = "BACK"; },
            "Languages/en.json: \"sentences\": the sentence id \"back\" is not a whole number" },
        DamageCase { "ASentenceThatIsNoText", [](Documents& d) { d["Languages/en"]["sentences"]["111"] = 7; },
            "Languages/en.json: \"sentences\": sentence 111 must be a text" },
        DamageCase { "ASentenceTwice", [](Documents& d) { d["Languages/en"]["sentences"]["0111"] = "BACK"; },
            "Languages/en.json: \"sentences\": sentence 111 is there twice" },
        DamageCase { "NoDialogWords", [](Documents& d) { d["Languages/ja"]["dialogs"].erase("stopped"); },
            "Languages/ja.json: \"dialogs\": has no \"stopped\"" }),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// Before the game runs (the command line, the generator) the files are read
// from the resource tree's folder; what is wrong names the file by its path.
TEST(GameLanguagesTest, AFolderNamesItsFilesByTheirPaths)
{
    const TempDirectory root("vellix-languages");
    // The folder has to be made first, since std::ofstream creates a file but not the directories
    // above it.
    std::filesystem::create_directories(root.Path() / "Languages");
    // Made once, before the file exists, and used for every read below, so the test also shows
    // that each call looks at the disk again.
    const GameLanguages::Reader read = GameLanguages::FolderReader(root.Path());
    // Both returns are spelled as std::string because a lambda without a declared return type
    // needs them to agree.
    const auto failure = [&] {
        try {
            read("Languages/Languages");
        } catch (const engine::TemplateError& error) {
            return std::string(error.what());
        }
        return std::string("no failure");
    };
    const std::string file = (root.Path() / "Languages/Languages.json").string();
    EXPECT_EQ(failure(), file + ": no such language file");
    // The stream is a temporary, so the file is closed and complete at the end of the statement,
    // before the next read. Each later write replaces the content.
    std::ofstream(root.Path() / "Languages/Languages.json") << "{\"languages\": [\"ja\"";
    // rfind with position 0 tests for a prefix, so the parser's own words after the bracket are
    // left open.
    EXPECT_EQ(failure().rfind(file + ": not valid JSON (", 0), 0u) << failure();
    // 100000 open brackets are also invalid JSON, but the expected message shows that the depth
    // limit is reported first.
    std::ofstream(root.Path() / "Languages/Languages.json") << std::string(100000, '[');
    EXPECT_EQ(failure(), file + ": it is nested deeper than 256 levels");
    std::ofstream(root.Path() / "Languages/Languages.json") << R"({"languages": ["ja"], "fallback": "ja"})";
    EXPECT_EQ(read("Languages/Languages").at("fallback"), "ja");
}

} // namespace
