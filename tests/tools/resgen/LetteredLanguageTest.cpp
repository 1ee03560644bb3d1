// The generator letters each language's title and help pages from its file,
// so a file whose words cannot be lettered as they are stops it, naming the
// file, the part and what is wrong, and no picture is written: a letter the
// font lacks, words wider than their place, a page too long, a drawing with
// the wrong number of labels.

#include "TempDirectory.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

using Json = nlohmann::json;

// One way to spoil a language file. The edit runs on the parsed JSON, so the file stays valid JSON
// and the generator has to object to its content, not its syntax.
struct DamageCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    std::function<void(Json&)> damage; // to the English file
    // Matched as a substring of the output. Some messages stop early, as "the name is " does, so
    // the test does not depend on the words or figures that follow.
    const char* message;
};

class LetteredLanguage : public testing::TestWithParam<DamageCase> { };

TEST_P(LetteredLanguage, StopsTheGeneratorNamingTheFileAndWritesNoPicture)
{
    const TempDirectory work("vellix-resgen-language");
    const std::filesystem::path source = work.Path() / "source";
    std::filesystem::create_directories(source);
    // The edit is made on a copy, so the source tree's own language files stay as they are. The
    // copy creates only the last folder, so its parent must exist by now.
    std::filesystem::copy(std::filesystem::path(VELLIX_SOURCE_DIR) / "resources/Languages", source / "Languages");
    const std::filesystem::path english = source / "Languages/en.json";
    Json file = Json::parse(std::ifstream(english));
    GetParam().damage(file);
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the generator starts.
    std::ofstream(english) << file.dump(4);

    const std::filesystem::path out = work.Path() / "out";
    const std::filesystem::path log = work.Path() / "log";
    const int status = std::system(
        (VELLIX_BIN_DIR "/vellix-resgen " + out.string() + " " + source.string() + " > " + log.string() + " 2>&1")
            .c_str());
    std::ostringstream said;
    said << std::ifstream(log).rdbuf();
    // A generator that did not exit normally counts as -1, so a crash cannot pass for an orderly
    // refusal.
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << said.str();
    EXPECT_NE(said.str().find(GetParam().message), std::string::npos) << said.str();
    // The test never creates the output folder, so a missing folder is as good as an empty one.
    EXPECT_TRUE(!std::filesystem::exists(out) || std::filesystem::is_empty(out));
}

// The edits count from 0 and the messages from 1: help[1], items[0] is reported as "help page 2,
// item 1". The edits also rely on the shape of en.json: erasing index 2 of three labels leaves the
// 2 that the message names, and erasing an index that is not there throws before the generator
// runs.
INSTANTIATE_TEST_SUITE_P(Files, LetteredLanguage,
    testing::Values(DamageCase { "ALetterTheFontLacks", [](Json& f) { f["help"][0]["title"] = "How to play 🂡"; },
                        "has no letter U+1F0A1 for \"How to play 🂡\"" },
        DamageCase { "ANameWiderThanTheFrame", [](Json& f) { f["title"]["name"] = "Vellix Vellix Vellix"; },
            "Languages/en.json: \"title\": the name is " },
        DamageCase { "ATaglineDownInTheMenu", [](Json& f) { f["title"]["nameMiddle"] = 950; },
            "Languages/en.json: \"title\": the name reaches from y " },
        DamageCase { "ATaglineColourThereIsNot", [](Json& f) { f["title"]["taglineColour"] = "silver"; },
            "Languages/en.json: \"title\": \"taglineColour\" must be \"gold\" or \"cream\", not \"silver\"" },
        DamageCase { "TwoHelpPages", [](Json& f) { f["help"].erase(2); },
            "Languages/en.json: \"help\" must hold 3 pages, not 2" },
        DamageCase { "APageTooLong", [](Json& f) { f["help"][1]["items"].push_back(f["help"][1]["items"][2]); },
            "Languages/en.json: help page 2: the page is too long for its picture" },
        DamageCase { "TheLastPageOverTheButtons",
            [](Json& f) { f["help"][2]["items"].push_back(f["help"][2]["items"][1]); },
            "Languages/en.json: help page 3: the last help page runs into the other-games buttons" },
        DamageCase { "ADrawingThereIsNot", [](Json& f) { f["help"][0]["items"][1]["drawing"] = "chart"; },
            "Languages/en.json: help page 1, item 2: the drawing \"chart\" is none of" },
        DamageCase { "ALabelTooFew", [](Json& f) { f["help"][1]["items"][0]["labels"].erase(2); },
            "Languages/en.json: help page 2, item 1: the \"fits\" drawing takes 3 labels, not 2" },
        DamageCase { "ALabelTooWide",
            [](Json& f) { f["help"][1]["items"][0]["labels"][0] = "The card on top of the pile"; },
            "Languages/en.json: help page 2: the label \"The card on top of the pile\" sticks out of its drawing" },
        DamageCase { "NoTitle", [](Json& f) { f.erase("title"); }, "Languages/en.json: has no \"title\"" }),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

} // namespace
