/*
 * Checks how resources are found and read from a folder on disk. Each case runs on a fresh
 * temporary tree, asks for a path, and compares where it is said to lie, whether a stream comes
 * back and what it yields. A separate test builds a tree step by step to see which resources
 * folder is chosen for a program.
 */
#include "engine/core/FolderFiles.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace engine {
namespace {

struct FolderCase {
    const char* name;
    const char* path;
    bool opens; // a stream comes back at all
    std::optional<std::string> reads; // what it reads, or nothing when it fails
};

class FolderFilesTest : public testing::TestWithParam<FolderCase> {
protected:
    FolderFilesTest()
    {
        std::filesystem::create_directories(directory.Path() / "Scenes" / "Folder.json");
        // The length 7 is given because a plain C string would end at the zero byte and lose the
        // closing brace.
        std::ofstream(directory.Path() / "Scenes" / "Main.json", std::ios::binary) << std::string("{\"a\":\0}", 7);
    }

    TempDirectory directory { "folder-files" };
    FolderFiles files { directory.Path() };
};

// A file that is there but cannot be read is not "missing": its reader
// says what is wrong with it.
TEST_P(FolderFilesTest, OpensWhatIsThereAndNamesItWhereItLies)
{
    const FolderCase& c = GetParam();
    EXPECT_EQ(files.Where(c.path), (directory.Path() / c.path).string());
    const std::unique_ptr<std::istream> in = files.Open(c.path);
    ASSERT_EQ(in != nullptr, c.opens);
    if (!in)
        return;
    // 64 bytes is more than the file holds, so the read runs into the end; that sets eof and fail
    // but not bad, which is left to mean a real read error.
    std::string text(64, '\0');
    in->read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in->gcount()));
    EXPECT_EQ(in->bad(), !c.reads);
    EXPECT_EQ(text, c.reads.value_or(""));
}

INSTANTIATE_TEST_SUITE_P(Files, FolderFilesTest,
    testing::Values(FolderCase { "AFileWholeWithItsZeroByte", "Scenes/Main.json", true, std::string("{\"a\":\0}", 7) },
        FolderCase { "NothingUnderTheName", "Scenes/None.json", false, std::nullopt },
        FolderCase { "AFolderUnderTheName", "Scenes/Folder.json", true, std::nullopt }),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// The folders appear in this order on purpose: with neither there the answer is bin/resources,
// then the one above is found, and finally the one in bin wins over it.
TEST(FolderFilesBesideTest, TheTreeBesideAProgramIsInItsFolderOrTheOneAbove)
{
    TempDirectory directory { "folder-beside" };
    const std::filesystem::path& root = directory.Path();
    std::filesystem::create_directories(root / "bin");
    EXPECT_EQ(FolderFiles::BesideProgram(root / "bin" / "game"), root / "bin" / "resources");
    std::filesystem::create_directories(root / "resources");
    EXPECT_EQ(FolderFiles::BesideProgram(root / "bin" / "game"), (root / "resources").lexically_normal());
    std::filesystem::create_directories(root / "bin" / "resources");
    EXPECT_EQ(FolderFiles::BesideProgram(root / "bin" / "game"), (root / "bin" / "resources").lexically_normal());
}

} // namespace
} // namespace engine
