/*
 * Checks the Japanese and English sentence tables and the choice between them at start-up. The
 * tables are reached through static pointers of Language, which the first frame of a run fills, so
 * the fixture runs one frame before a test reads them. Table tests compare ids and exact texts;
 * the choice tests start a world of their own with a given list of system languages.
 */
#include "Language.h"
#include "DataGameRecord.h"
#include "MainManager.h"
#include "ShellWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::set<int> Ids(const Language::Table& table)
{
    std::set<int> ids;
    for (const auto& [id, text] : table)
        ids.insert(id);
    return ids;
}

// The tables as the application controller's start-up reads them from the
// game's language files.
class LanguageTables : public ::testing::Test {
protected:
    // Start alone leaves the tables unread; the frame loads them. A fatal failure in SetUp keeps
    // the test body from running, so the tests can dereference both pointers without checking
    // again.
    void SetUp() override
    {
        world.Start().Frames(1);
        ASSERT_NE(Language::sentenceJa, nullptr);
        ASSERT_NE(Language::sentenceEn, nullptr);
    }

    ShellWorld world;
};

// The fifty ids 33 to 42, 50 to 56 and 100 to 132, and the game's own from
// 133 on; 43 to 49 and 57 to 99 do not exist.
TEST_F(LanguageTables, BothTablesHoldTheSameIds)
{
    std::set<int> expected;
    for (int id = 33; id <= 42; ++id)
        expected.insert(id);
    for (int id = 50; id <= 56; ++id)
        expected.insert(id);
    for (int id = 100; id <= 137; ++id)
        expected.insert(id);
    // Guards the expected set itself: 10 + 7 + 38 = 55 ids. A new sentence has to be added to both
    // tables and to the last range and this sum.
    ASSERT_EQ(expected.size(), 55u);
    EXPECT_EQ(Ids(*Language::sentenceJa), expected);
    EXPECT_EQ(Ids(*Language::sentenceEn), expected);
}

// A record's label is found by adding 33 to its index, so index 0 belongs to sentence 33, the
// lowest id in the tables. Moving either numbering alone breaks the lookup.
TEST(LanguageTest, RecordLabelsSitThirtyThreeAboveTheRecordIndices)
{
    EXPECT_EQ(Language::RECORD_TOTAL_PLAY, DataGameRecord::RECORD_TOTAL_PLAY + 33);
    EXPECT_EQ(Language::RECORD_MAXIMUM_GREAT_DIFFERENCE, DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE + 33);
}

struct TextCase {
    bool japanese;
    int id;
    const char* text;
};
// Shown by its sentence id: printed byte by byte, the case's padding is unset memory.
void PrintTo(const TextCase& c, std::ostream* out) { *out << (c.japanese ? "ja " : "en ") << "sentence " << c.id; }

class LanguageTextTest : public LanguageTables, public ::testing::WithParamInterface<TextCase> { };

// Blanks, full-width marks and line breaks are part of the texts.
TEST_P(LanguageTextTest, StoresTheTextByteForByte)
{
    const Language::Table& table = GetParam().japanese ? *Language::sentenceJa : *Language::sentenceEn;
    EXPECT_EQ(table.at(GetParam().id), GetParam().text);
}

// These texts would change if a loader or editor tidied them: English 126 has two blanks in a row,
// 103 and 129 end in a blank that separates what follows, and English 114 ends in a full-width
// question mark.
INSTANTIATE_TEST_SUITE_P(TrickyTexts, LanguageTextTest,
    ::testing::Values(TextCase { false, 126, "Change the  amount of people?" },
        TextCase { false, 114, "Initialize record.\nAre you sure？" },
        TextCase { true, 114, "初期化すると元に戻せません\nよろしいですか？" },
        TextCase { false, 50, "Do you know Vellix of card game? Let's get started! " },
        TextCase { true, 50, "ヴェリクスのカードゲームをプレイしたい方はこちらへ！" },
        TextCase { false, 101,
            "This game records your play data so please watch them on RECORD by menu.\n\nThis screen has the "
            "advertisement in full screen next time after. I hope you will understand.\n\n- This screen won't show "
            "next time after." },
        TextCase { true, 101,
            "プレイいただきありがとうございます。\n\nこのゲームでは、あなたのプレイ状況をいろいろ記録していますので、メ"
            "ニューのRECORDより確認してみてください。結果画面では広告が表示されます。ご理解いただけると幸いです。\n\n"
            "※この画面は、次のゲームより表示されません。" },
        TextCase { false, 103, "Start player is " }, TextCase { false, 119, " game\nwinning streak" },
        TextCase { false, 129, "About " }, TextCase { true, 122, "１人" }, TextCase { false, 54, "Fast" },
        TextCase { true, 127, "OFF" }, TextCase { true, 128, "ON" }));

struct SystemLanguageCase {
    const char* name;
    std::vector<std::string> systemLanguages;
    const char* back;
    bool isJa;
};

class LanguageChoiceTest : public ::testing::TestWithParam<SystemLanguageCase> { };

// The first of the system's languages that the game speaks, a regional one
// by its language; English when it speaks none of them.
TEST_P(LanguageChoiceTest, StartUpPointsSentenceAtTheSystemLanguage)
{
    ShellWorld world;
    engine::HeadlessOptions options;
    options.languages = GetParam().systemLanguages;
    world.Start(options).Frames(1);
    ASSERT_NE(Language::sentence, nullptr);
    EXPECT_EQ(Language::sentence->at(Language::INGAME_BACK), GetParam().back);
    EXPECT_EQ(MainManager::Instance()->IsJa(), GetParam().isJa);
}

// In the order fr-FR, ja, en the first is not spoken, so ja wins although en is also listed. In
// de, en-GB, ja-JP the regional en-GB matches English before Japanese is reached. An empty list
// falls back to English.
INSTANTIATE_TEST_SUITE_P(Systems, LanguageChoiceTest,
    ::testing::Values(SystemLanguageCase { "Japanese", { "ja" }, "戻る", true },
        SystemLanguageCase { "English", { "en" }, "BACK", false },
        SystemLanguageCase { "French", { "fr" }, "BACK", false },
        SystemLanguageCase { "JapaneseOfJapan", { "ja-JP" }, "戻る", true },
        SystemLanguageCase { "FirstSpokenOfSeveral", { "fr-FR", "ja", "en" }, "戻る", true },
        SystemLanguageCase { "EnglishBeforeJapanese", { "de", "en-GB", "ja-JP" }, "BACK", false },
        SystemLanguageCase { "Untranslated", {}, "BACK", false }),
    [](const ::testing::TestParamInfo<SystemLanguageCase>& info) { return std::string(info.param.name); });

// The pointers are static and outlive a world, so earlier tests in the process may have set them.
// Start has to clear them; no frame is run here, as that would load the tables again.
TEST(LanguageTest, ANewApplicationStartsWithoutATable)
{
    ShellWorld world;
    world.Start();
    EXPECT_EQ(Language::sentence, nullptr);
    EXPECT_EQ(Language::Spoken(), nullptr);
}

} // namespace
