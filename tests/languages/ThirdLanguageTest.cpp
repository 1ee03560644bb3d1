// A third language, German, added as a maintainer adds one: its file
// (tests/languages/de.json: its sentences, its title's lettering, its help
// pages' words, its dialogs' words) beside the game's own and its code in
// the declaration, with no change to any code. AddLanguage.cmake builds that
// resource tree and lets the generator letter it; here the game, the runner
// and the web's text list take it as they take Japanese and English.
#include "GameComponents.h"
#include "GameLanguages.h"
#include "Language.h"
#include "MainManager.h"
#include "TempDirectory.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/headless/HeadlessRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

const std::filesystem::path ROOT = VELLIX_GERMAN_RESOURCES;
constexpr const char* MENU = "TitleManager/Scene/Menu/";
constexpr const char* HELP = "TitleManager/Scene/Help/";
constexpr const char* SETTING = "TitleManager/Scene/Setting/";

GameLanguages Languages() { return GameLanguages::Read(GameLanguages::FolderReader(ROOT)); }

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// One of the built programs, on the German tree.
Outcome Program(const std::string& arguments, const std::string& input = "")
{
    const TempDirectory logs("vellix-german");
    std::ofstream(logs.Path() / "in") << input;
    const std::string command = "VELLIX_RESOURCES=" + ROOT.string() + " " VELLIX_BIN_DIR "/" + arguments + " < "
        + (logs.Path() / "in").string() + " > " + (logs.Path() / "out").string() + " 2> "
        + (logs.Path() / "err").string();
    const int status = std::system(command.c_str());
    return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(logs.Path() / "out"), ReadAll(logs.Path() / "err") };
}

TEST(ThirdLanguage, IsSpokenBesideTheGamesOwn)
{
    const GameLanguages languages = Languages();
    EXPECT_EQ(languages.Codes(), (std::vector<std::string> { "ja", "en", "de" }));
    EXPECT_EQ(languages.Fallback().code, "en");
    EXPECT_EQ(languages.Pick({ "fr-CH", "de-AT" }).code, "de");
    EXPECT_EQ(languages.Find("de")->alreadyRunning, "Vellix läuft bereits.");
}

// The generator's checks took it (a font for every language, each of its
// letters in that font, its words inside their pictures), and its pictures
// are its own, not a copy of the English ones.
TEST(ThirdLanguage, TheGeneratorLetteredItsTitleAndHelpPages)
{
    const GameLanguages languages = Languages();
    const SpokenLanguage& german = *languages.Find("de");
    const SpokenLanguage& english = *languages.Find("en");
    engine::ComponentRegistry registry;
    RegisterGameComponents(registry);
    engine::HeadlessOptions options;
    options.resourceRoot = ROOT;
    engine::HeadlessRun run(registry, options);
    engine::Resources& resources = run.GetScene().GetResources();
    const auto same = [&](const std::string& path, const std::string& other) {
        return ReadAll(ROOT / (path + ".png")) == ReadAll(ROOT / (other + ".png"));
    };
    const engine::Picture title = resources.LoadPicture(german.TitlePicture());
    EXPECT_EQ(title.width, 1440);
    EXPECT_EQ(title.height, 2560);
    EXPECT_FALSE(same(german.TitlePicture(), english.TitlePicture()));
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        const engine::Picture help = resources.LoadPicture(german.HelpPicture(page));
        EXPECT_EQ(help.width, 900);
        EXPECT_EQ(help.height, 1550);
        EXPECT_FALSE(same(german.HelpPicture(page), english.HelpPicture(page)));
    }
}

// The real first scene on the German tree, on a system that asks for
// Austrian German.
class GermanGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameComponents(registry);
        engine::HeadlessOptions options;
        options.resourceRoot = ROOT;
        options.languages = { "de-AT", "en" };
        options.omitNodes = { "ReelbreakInterstitial" };
        run = std::make_unique<engine::HeadlessRun>(registry, options);
        run->Frames(3);
        ASSERT_NE(Find("TitleManager"), nullptr);
    }

    engine::Node* Find(const std::string& path) { return run->GetScene().Root().Find(path); }
    std::string TextOf(const std::string& path) { return Find(path)->GetComponent<engine::Text>()->GetText(); }
    std::string PictureOf(const std::string& path) { return Find(path)->GetComponent<engine::Image>()->PicturePath(); }
    void Press(const std::string& path)
    {
        ASSERT_TRUE(run->Click(path)) << path;
        run->Frames(2);
    }

    engine::ComponentRegistry registry;
    std::unique_ptr<engine::HeadlessRun> run;
};

TEST_F(GermanGame, TheTitleShowsItsLetteredBackground)
{
    EXPECT_EQ(Language::Spoken()->code, "de");
    EXPECT_FALSE(MainManager::Instance()->IsJa());
    EXPECT_FALSE(Find(std::string(MENU) + "Bg")->ActiveSelf());
    EXPECT_TRUE(Find(std::string(MENU) + "Bg_en")->ActiveSelf());
    EXPECT_EQ(PictureOf(std::string(MENU) + "Bg_en"), "Textures/Title/Bg_de");
}

TEST_F(GermanGame, TheHelpShowsItsPages)
{
    Press(std::string(MENU) + "ButtonHelp");
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(PictureOf(std::string(HELP) + "Page/Page" + std::to_string(page)),
            "Textures/Help/vellix_help_de" + std::to_string(page));
    EXPECT_EQ(TextOf(std::string(HELP) + "BackButton/Text"), "ZURÜCK");
}

TEST_F(GermanGame, TheSettingsSpeakIt)
{
    Press(std::string(MENU) + "ButtonSetting");
    EXPECT_EQ(TextOf(std::string(SETTING) + "GameSpeed/Text"), "Tempo des Gegners (Schwierigkeit)");
    EXPECT_EQ(TextOf(std::string(SETTING) + "GameSpeed/Message"), "Normal");
    EXPECT_EQ(TextOf(std::string(SETTING) + "Sound/Text"), "Ton im Spiel");
    EXPECT_EQ(TextOf(std::string(SETTING) + "Sound/Message"), "AUS");
    EXPECT_EQ(TextOf(std::string(SETTING) + "Initialize/Text"), "Statistik zurücksetzen");
    EXPECT_EQ(TextOf(std::string(SETTING) + "Initialize/Confirm/ButtonCancel/Text"), "ABBRECHEN");
    Press(std::string(SETTING) + "GameSpeed/ButtonRight");
    EXPECT_EQ(TextOf(std::string(SETTING) + "GameSpeed/Message"), "Schnell");
}

TEST_F(GermanGame, AMatchSpeaksIt)
{
    Press(std::string(MENU) + "ButtonStart");
    ASSERT_NE(Find("GameManager"), nullptr);
    EXPECT_EQ(TextOf("GameManager/Scene/UI/GameStart/Message"),
        "Eine Karte kommt auf jeden Stapel.\nTippe auf eine Karte, um zu beginnen.");
    EXPECT_EQ(TextOf("GameManager/Scene/UI/GameEnd/ButtonOneMore/Text"), "NOCHMAL");
    EXPECT_EQ(
        TextOf("GameManager/Scene/UI/LeaveConfirm/Message"), "Diese Partie verlassen?\nSie zählt als Niederlage.");
}

// The web's font is cut to this list, so the language's letters come along.
TEST(ThirdLanguage, TheWebsTextListCarriesIt)
{
    const Outcome texts = Program("vellix-texts " + ROOT.string());
    ASSERT_EQ(texts.status, 0) << texts.err;
    std::istringstream lines(texts.out);
    std::vector<std::string> listed;
    for (std::string line; std::getline(lines, line);)
        listed.push_back(line);
    for (const char* german : { "ZURÜCK", "Tempo des Gegners (Schwierigkeit)", "Die Statistik wird gelöscht.",
             "Bist du sicher?", "戻る", "BACK" })
        EXPECT_NE(std::find(listed.begin(), listed.end(), german), listed.end()) << german;
}

// --lang takes its code in the game and in the runner, and names it among
// the languages there are.
TEST(ThirdLanguage, TheCommandLinesTakeItsCode)
{
    const Outcome help = Program("vellix --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("the texts in the language CODE: ja, en or de"), std::string::npos) << help.out;
    const Outcome french = Program("vellix --lang=fr");
    EXPECT_EQ(french.status, 2);
    EXPECT_EQ(french.err, "vellix: --lang wants ja, en or de, not 'fr'\nTry 'vellix --help'.\n");
    const Outcome runner = Program("vellix-sim --lang de --no-ads", "frames 2\ndump TitleManager/Scene/Menu/Bg_en\n");
    EXPECT_EQ(runner.status, 0) << runner.err;
    EXPECT_NE(runner.out.find("\"picture\":\"Textures/Title/Bg_de\""), std::string::npos) << runner.out;
}

} // namespace
