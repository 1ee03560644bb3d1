#include "Language.h"
#include "DataGameRecord.h"
#include "ShellWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::set<int> Ids(const Language::Table& table)
{
    std::set<int> ids;
    for (const auto& [id, text] : table)
        ids.insert(id);
    return ids;
}

// The fifty ids 33 to 42, 50 to 56 and 100 to 132, and the game's own from
// 133 on; 43 to 49 and 57 to 99 do not exist.
TEST(LanguageTest, BothTablesHoldTheSameIds)
{
    std::set<int> expected;
    for (int id = 33; id <= 42; ++id)
        expected.insert(id);
    for (int id = 50; id <= 56; ++id)
        expected.insert(id);
    for (int id = 100; id <= 137; ++id)
        expected.insert(id);
    ASSERT_EQ(expected.size(), 55u);
    EXPECT_EQ(Ids(Language::sentenceJa), expected);
    EXPECT_EQ(Ids(Language::sentenceEn), expected);
}

TEST(LanguageTest, RecordLabelsSitThirtyThreeAboveTheRecordIndices)
{
    EXPECT_EQ(Language::RECORD_TOTAL_PLAY, DataGameRecord::RECORD_TOTAL_PLAY + 33);
    EXPECT_EQ(Language::RECORD_MAXIMUM_GREAT_DIFFERENCE, DataGameRecord::RECORD_MAXIMUM_GREAT_DIFFERENCE + 33);
}

struct TextCase {
    const Language::Table* table;
    int id;
    const char* text;
};
// Shown by its sentence id: printed byte by byte, the case's padding is unset memory.
void PrintTo(const TextCase& c, std::ostream* out) { *out << "sentence " << c.id; }

class LanguageTextTest : public ::testing::TestWithParam<TextCase> { };

// Blanks, full-width marks and line breaks are part of the texts.
TEST_P(LanguageTextTest, StoresTheTextByteForByte) { EXPECT_EQ(GetParam().table->at(GetParam().id), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(TrickyTexts, LanguageTextTest,
    ::testing::Values(TextCase { &Language::sentenceEn, 126, "Change the  amount of people?" },
        TextCase { &Language::sentenceEn, 114, "Initialize record.\nAre you sure？" },
        TextCase { &Language::sentenceJa, 114, "初期化すると元に戻せません\nよろしいですか？" },
        TextCase { &Language::sentenceEn, 50, "Do you know Vellix of card game? Let's get started! " },
        TextCase { &Language::sentenceJa, 50, "ヴェリクスのカードゲームをプレイしたい方はこちらへ！" },
        TextCase { &Language::sentenceEn, 101,
            "This game records your play data so please watch them on RECORD by menu.\n\nThis screen has the "
            "advertisement in full screen next time after. I hope you will understand.\n\n- This screen won't show "
            "next time after." },
        TextCase { &Language::sentenceJa, 101,
            "プレイいただきありがとうございます。\n\nこのゲームでは、あなたのプレイ状況をいろいろ記録していますので、メ"
            "ニューのRECORDより確認してみてください。結果画面では広告が表示されます。ご理解いただけると幸いです。\n\n"
            "※この画面は、次のゲームより表示されません。" },
        TextCase { &Language::sentenceEn, 103, "Start player is " },
        TextCase { &Language::sentenceEn, 119, " game\nwinning streak" },
        TextCase { &Language::sentenceEn, 129, "About " }, TextCase { &Language::sentenceJa, 122, "１人" },
        TextCase { &Language::sentenceEn, 54, "Fast" }, TextCase { &Language::sentenceJa, 127, "OFF" },
        TextCase { &Language::sentenceJa, 128, "ON" }));

struct SystemLanguageCase {
    const char* systemLanguage;
    const char* back;
};

class LanguageChoiceTest : public ::testing::TestWithParam<SystemLanguageCase> { };

TEST_P(LanguageChoiceTest, StartUpPointsSentenceAtTheSystemLanguage)
{
    ShellWorld world;
    engine::HeadlessOptions options;
    options.language = GetParam().systemLanguage;
    world.Start(options).Frames(1);
    ASSERT_NE(Language::sentence, nullptr);
    EXPECT_EQ(Language::sentence->at(Language::INGAME_BACK), GetParam().back);
}

INSTANTIATE_TEST_SUITE_P(Systems, LanguageChoiceTest,
    ::testing::Values(
        SystemLanguageCase { "ja", "戻る" }, SystemLanguageCase { "en", "BACK" }, SystemLanguageCase { "fr", "BACK" }));

TEST(LanguageTest, ANewApplicationStartsWithoutATable)
{
    ShellWorld world;
    world.Start();
    EXPECT_EQ(Language::sentence, nullptr);
}

} // namespace
