#include "CreateRecord.h"
#include "TitleFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PageCase {
    const char* name;
    const char* page;
    int rows;
};
// Shown by name: printed byte by byte, the case's padding is unset memory.
void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class CreateRecordTest : public TitleFixture, public ::testing::WithParamInterface<PageCase> { };

// Each column holds its rows 0 ... n - 1 in order, labels at x = -100 and
// values at x = 200, from y = 590 down, 100 apart; the clones keep the
// template row's text and stand upright.
TEST_P(CreateRecordTest, BuildsAndLaysOutTheRows)
{
    const PageCase& c = GetParam();
    StartTitle();
    engine::Node& page = Node(std::string(RECORD) + "Page/" + c.page);
    struct Column {
        const char* name;
        float x;
    };
    for (const Column column : { Column { "Explanation", -100.0f }, Column { "Score", 200.0f } }) {
        SCOPED_TRACE(column.name);
        engine::Node& rows = *page.FindChild(column.name);
        ASSERT_EQ(rows.ChildCount(), static_cast<size_t>(c.rows));
        const std::string templateText = rows.Child(0)->GetComponent<engine::Text>()->GetText();
        for (int i = 0; i < c.rows; ++i) {
            engine::Node& row = *rows.Child(static_cast<size_t>(i));
            EXPECT_EQ(row.Name(), std::to_string(i));
            EXPECT_EQ(row.LocalPosition(), (engine::Vec3 { column.x, 590.0f - 100.0f * static_cast<float>(i), 0.0f }));
            EXPECT_EQ(row.LocalRotation(), 0.0f);
            EXPECT_EQ(row.GetComponent<engine::Text>()->GetText(), templateText);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, CreateRecordTest,
    ::testing::Values(PageCase { "Page0", "Page0", 10 }, PageCase { "Page1", "Page1", 12 }),
    [](const auto& info) { return info.param.name; });

class CreateRecordFieldsTest : public TitleFixture { };

TEST_F(CreateRecordFieldsTest, KeepsThePagesAndTheirCounts)
{
    StartTitle();
    CreateRecord* builder = Scene().FindFirst<CreateRecord>();
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->exMax, (std::vector<int> { 10, 12 }));
    EXPECT_EQ(builder->scMax, (std::vector<int> { 10, 12 }));
    ASSERT_EQ(builder->goPage.size(), 2u);
    EXPECT_EQ(builder->goPage[1].Get(), &Node(std::string(RECORD) + "Page/Page1"));
    EXPECT_EQ(builder->goScore.size(), 12u); // the page built last
}

} // namespace
