#include "engine/sdl/SdlFont.h"

#include "engine/TestIdentity.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SdlFont;
using engine::SystemFont;

// The face is the one the application names, found by its family and the
// letters of its language; the engine has no face of its own.
TEST(SdlFontTest, OpensTheFaceTheApplicationNames)
{
    SdlFont font(TestIdentity().systemFont);
    ASSERT_TRUE(font.IsValid());
    const std::string file = SdlFont::Find(TestIdentity().systemFont).file.string();
    EXPECT_NE(file.find("NotoSansCJK"), std::string::npos) << file;
    font.SetPixelSize(40);
    EXPECT_GT(font.Width("あA"), font.Width("A"));
}

TEST(SdlFontTest, AFaceWithoutTheLettersOfItsLanguageIsSaidSo)
{
    AsTestProgram program;
    testing::internal::CaptureStderr();
    const SdlFont font(SystemFont { .family = "Noto Sans CJK JP", .language = "he" });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(font.IsValid());
    EXPECT_NE(said.find("tableau: font "), std::string::npos) << said;
    EXPECT_NE(said.find("lacks the letters of he (install Noto Sans CJK JP)"), std::string::npos) << said;
}

} // namespace
