#include "engine/desktop/FileKeyValueStore.h"

#include "engine/TestIdentity.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, int32_t>;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Each test gets a fresh data directory of its own.
class FileKeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::path(testing::TempDir()) / "vellix-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        directory = root / "data";
    }
    void TearDown() override
    {
        fs::permissions(root, fs::perms::owner_all);
        if (fs::exists(directory))
            fs::permissions(directory, fs::perms::owner_all);
        fs::remove_all(root);
    }

    fs::path SaveFile() const { return directory / "save.json"; }
    Values SavedValues() const { return nlohmann::json::parse(ReadText(SaveFile())).get<Values>(); }
    std::vector<fs::path> BrokenFiles() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(directory))
            if (entry.path().filename().string().starts_with("save.json.broken-"))
                found.push_back(entry.path());
        return found;
    }

    fs::path root;
    fs::path directory;
};

TEST_F(FileKeyValueStoreTest, ValuesSurviveReopening)
{
    directory = root / "not" / "yet" / "there";
    {
        FileKeyValueStore store(directory, TestIdentity());
        EXPECT_EQ(store.FilePath(), SaveFile());
        EXPECT_FALSE(store.HasKey("record_0"));
        EXPECT_EQ(store.GetInt("record_0"), 0);
        store.SetInt("record_0", 5);
        store.SetInts({ { "record_1", -1 }, { "record_2", 2147483647 }, { "record_0", 6 } });
        EXPECT_EQ(SavedValues(), store.All());
    }
    FileKeyValueStore reopened(directory, TestIdentity());
    EXPECT_EQ(reopened.All(), (Values { { "record_0", 6 }, { "record_1", -1 }, { "record_2", 2147483647 } }));
    EXPECT_TRUE(reopened.HasKey("record_1"));
    EXPECT_FALSE(fs::exists(directory / "save.json.tmp"));
}

TEST_F(FileKeyValueStoreTest, DirectoryThatCannotBeCreatedIsNamed)
{
    WriteText(root / "plain-file", "");
    directory = root / "plain-file" / "data";
    try {
        FileKeyValueStore store(directory, TestIdentity());
        FAIL() << "no error for " << directory;
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(directory.string()), std::string::npos) << error.what();
    }
}

TEST_F(FileKeyValueStoreTest, ValuesAtTheEdgesOfThirtyTwoBitsLoadUnchanged)
{
    fs::create_directories(directory);
    const std::string text = R"({"max": 2147483647, "min": -2147483648, "zero": 0})";
    WriteText(SaveFile(), text);
    testing::internal::CaptureStderr();
    FileKeyValueStore store(directory, TestIdentity());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store.All(), (Values { { "max", 2147483647 }, { "min", -2147483647 - 1 }, { "zero", 0 } }));
    EXPECT_EQ(ReadText(SaveFile()), text);
    EXPECT_TRUE(BrokenFiles().empty());
}

// A whole number written as a fraction or a power of ten (a file edited by
// hand, or by another program) is that number; the file stays as it was
// written until the next save, which writes whole numbers.
TEST_F(FileKeyValueStoreTest, WholeNumbersWrittenAsFractionsOrPowersLoadAsThoseNumbers)
{
    fs::create_directories(directory);
    WriteText(SaveFile(), R"({"a": 5.0, "b": 1e2, "c": -0.0, "d": 2147483647.0, "e": -2.147483648e9, "f": 3E0})");
    testing::internal::CaptureStderr();
    FileKeyValueStore store(directory, TestIdentity());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(store.All(),
        (Values { { "a", 5 }, { "b", 100 }, { "c", 0 }, { "d", 2147483647 }, { "e", -2147483647 - 1 }, { "f", 3 } }));
    EXPECT_TRUE(BrokenFiles().empty());
    store.SetInt("a", 6);
    EXPECT_EQ(ReadText(SaveFile()),
        R"({"a":6,"b":100,"c":0,"d":2147483647,"e":-2147483648,"f":3})"
        "\n");
}

// Terminal codes in a key of a damaged file are quoted as visible escapes,
// so the line on the terminal cannot be coloured, cleared or forged.
TEST_F(FileKeyValueStoreTest, ADamagedFilesKeyIsQuotedWithItsControlCharactersEscaped)
{
    fs::create_directories(directory);
    WriteText(SaveFile(), R"({"record_0\u001b[2J\u001b]0;owned\u0007\n": "x"})");
    testing::internal::CaptureStderr();
    FileKeyValueStore store(directory, TestIdentity());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(
        message.find(R"(the value of "record_0\x1b[2J\x1b]0;owned\x07\n" is not a 32-bit integer)"), std::string::npos)
        << message;
    EXPECT_EQ(message.find('\x1b'), std::string::npos);
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

struct DamagedCase {
    const char* name;
    std::string text;
    friend void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }
};

class DamagedSaveTest : public FileKeyValueStoreTest, public testing::WithParamInterface<DamagedCase> { };

// A damaged file is kept under a new name with its bytes as they were; the
// game starts empty and its next save does not touch the kept copy.
TEST_P(DamagedSaveTest, IsMovedAsideAndTheStoreStartsEmpty)
{
    fs::create_directories(directory);
    WriteText(SaveFile(), GetParam().text);
    testing::internal::CaptureStderr();
    std::optional<FileKeyValueStore> store(std::in_place, directory, TestIdentity());
    const std::string message = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(store->All().empty());
    EXPECT_FALSE(fs::exists(SaveFile()));
    const std::vector<fs::path> broken = BrokenFiles();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(ReadText(broken[0]), GetParam().text);
    EXPECT_NE(message.find(broken[0].string()), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

    store->SetInt("record_0", 1);
    EXPECT_EQ(ReadText(broken[0]), GetParam().text);
    store.reset();
    EXPECT_EQ(FileKeyValueStore(directory, TestIdentity()).All(), (Values { { "record_0", 1 } }));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest,
    testing::Values(DamagedCase { "empty", "" }, DamagedCase { "cut_short", R"({"record_0": 1)" },
        DamagedCase { "array", "[1, 2]" }, DamagedCase { "number", "7" },
        DamagedCase { "string_value", R"({"record_0": "1"})" }, DamagedCase { "fraction", R"({"record_0": 1.5})" },
        DamagedCase { "above_int32", R"({"record_0": 2147483648})" },
        DamagedCase { "below_int32", R"({"record_0": -2147483649})" },
        DamagedCase { "above_uint64", R"({"record_0": 18446744073709551616})" },
        DamagedCase { "whole_fraction_above_int32", R"({"record_0": 2147483648.0})" },
        DamagedCase { "power_above_int32", R"({"record_0": 1e10})" },
        DamagedCase { "small_fraction", R"({"record_0": 5.000001})" },
        DamagedCase { "null_value", R"({"record_0": null})" }, DamagedCase { "object_value", R"({"record_0": {}})" },
        DamagedCase { "text_after_a_zero",
            std::string(R"({"record_0": 1})"
                        "\0garbage",
                23) }));

TEST_F(FileKeyValueStoreTest, TwoDamagedFilesInOneSecondAreBothKept)
{
    fs::create_directories(directory);
    for (const char* text : { "first", "second" }) {
        WriteText(SaveFile(), text);
        testing::internal::CaptureStderr();
        FileKeyValueStore store(directory, TestIdentity());
        testing::internal::GetCapturedStderr();
    }
    std::vector<std::string> kept;
    for (const fs::path& path : BrokenFiles())
        kept.push_back(ReadText(path));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string> { "first", "second" }));
}

// The temporary file's name taken by a directory makes the save fail on
// every machine, root or not.
TEST_F(FileKeyValueStoreTest, FailedSaveKeepsTheOldFileAndTheValueInMemory)
{
    FileKeyValueStore store(directory, TestIdentity());
    store.SetInt("record_0", 1);
    const std::string before = ReadText(SaveFile());
    fs::create_directory(directory / "save.json.tmp");

    testing::internal::CaptureStderr();
    store.SetInts({ { "record_0", 2 }, { "record_1", 3 } });
    const std::string message = testing::internal::GetCapturedStderr();

    EXPECT_EQ(ReadText(SaveFile()), before);
    EXPECT_EQ(store.GetInt("record_0"), 2);
    EXPECT_NE(message.find("saving failed"), std::string::npos) << message;
    EXPECT_NE(message.find("Is a directory"), std::string::npos) << message;
    EXPECT_NE(message.find("previous"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;

    // Once saving works again, the next save carries the values kept in memory.
    fs::remove(directory / "save.json.tmp");
    store.SetInt("record_2", 4);
    EXPECT_EQ(SavedValues(), (Values { { "record_0", 2 }, { "record_1", 3 }, { "record_2", 4 } }));
}

// A disk that is full, for real and without root: the limit on the size of
// a file this process may write makes every write past it fail with EFBIG
// (once SIGXFSZ, which would end the process, is ignored), just as a full
// disk fails with ENOSPC. Lifting the limit makes room again.
class FullDisk {
public:
    FullDisk()
    {
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &room);
        rlimit full = room;
        full.rlim_cur = FULL_AT;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &room);
        std::signal(SIGXFSZ, previousSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // A few bytes go in before the disk is full, so a save is cut short in
    // the middle of its file.
    static constexpr rlim_t FULL_AT = 16;

private:
    rlimit room {};
    void (*previousSignal)(int) = SIG_DFL;
};

// What a won match writes: the statistics and the streaks, as one batch.
KeyValueStore::Batch WonMatch(int32_t plays)
{
    KeyValueStore::Batch batch;
    for (int i = 0; i < 10; ++i)
        batch.emplace_back("record_" + std::to_string(i), i == 0 ? plays : i == 1 ? plays : 0);
    batch.emplace_back("savedata_game_001", plays);
    batch.emplace_back("savedata_game_002", 0);
    return batch;
}

// A won match on a full disk stays in memory and says it is not kept; the
// file stays whole as it was. Once there is room, the next save keeps it
// with everything else, and so does the end of the game when no save
// comes first. (The messages of the failed saves go to standard error as
// they are: the file gtest would capture them in cannot grow either.)
TEST_F(FileKeyValueStoreTest, AWonMatchOnAFullDiskIsKeptOnceThereIsRoomAgainAndAtTheEnd)
{
    std::optional<FileKeyValueStore> store(std::in_place, directory, TestIdentity());
    store->SetInt("savedata_option_", 1);
    const std::string before = ReadText(SaveFile());
    {
        FullDisk full;
        store->SetInts(WonMatch(1));
        EXPECT_FALSE(store->IsSaved());
    }
    EXPECT_EQ(ReadText(SaveFile()), before);
    EXPECT_EQ(store->GetInt("record_1"), 1);
    EXPECT_FALSE(fs::exists(directory / "save.json.tmp"));

    store->SetInt("savedata_option_sound", 1);
    EXPECT_TRUE(store->IsSaved());
    EXPECT_EQ(SavedValues(), store->All());
    EXPECT_EQ(SavedValues().at("record_1"), 1);

    {
        FullDisk full;
        store->SetInts(WonMatch(2));
        EXPECT_FALSE(store->IsSaved());
    }
    EXPECT_EQ(SavedValues().at("record_1"), 1);
    const Values inMemory = store->All();
    store.reset();
    EXPECT_EQ(SavedValues(), inMemory);
    EXPECT_EQ(SavedValues().at("record_1"), 2);
}

TEST_F(FileKeyValueStoreTest, FailedSaveInReadOnlyDirectoryKeepsTheOldFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only directories";
    FileKeyValueStore store(directory, TestIdentity());
    store.SetInt("record_0", 1);
    fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);

    testing::internal::CaptureStderr();
    store.SetInt("record_0", 2);
    const std::string message = testing::internal::GetCapturedStderr();

    fs::permissions(directory, fs::perms::owner_all);
    EXPECT_EQ(SavedValues(), (Values { { "record_0", 1 } }));
    EXPECT_EQ(store.GetInt("record_0"), 2);
    EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(directory / "save.json.tmp"));
}

struct LockLinkCase {
    const char* name;
    const char* leadsTo; // relative to the test's root
    bool targetThere;
    friend void PrintTo(const LockLinkCase& c, std::ostream* out) { *out << c.name; }
};

class LockLinkTest : public FileKeyValueStoreTest, public testing::WithParamInterface<LockLinkCase> { };

// A link in the lock file's place would have the lock taken elsewhere, or
// a file made elsewhere, and a link that leads nowhere let every game run
// on the directory at once. The game refuses to start, says how to mend
// it, makes nothing where the link leads, and leaves the save as it is;
// a second game is refused alike.
TEST_P(LockLinkTest, IsRefusedWithWhatToDoAndNothingIsMadeWhereItLeads)
{
    const LockLinkCase& c = GetParam();
    fs::create_directories(directory);
    fs::create_directories(root / "elsewhere");
    if (c.targetThere)
        WriteText(root / c.leadsTo, "");
    fs::create_symlink(root / c.leadsTo, directory / "tableau.lock");
    WriteText(SaveFile(), R"({"record_0":4})");
    for (const char* game : { "first", "second" }) {
        SCOPED_TRACE(game);
        try {
            FileKeyValueStore store(directory, TestIdentity());
            FAIL() << "the store opened with a link for its lock";
        } catch (const StoreLockedError&) {
            FAIL() << "not another game: the link";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()),
                "the lock file " + (directory / "tableau.lock").string()
                    + " is a link, and the game keeps one game at a time on its data directory only with a file of "
                      "its own there: remove the link, then start the game again");
        }
    }
    EXPECT_EQ(fs::exists(root / c.leadsTo), c.targetThere);
    EXPECT_TRUE(fs::is_symlink(directory / "tableau.lock"));
    EXPECT_EQ(ReadText(SaveFile()), R"({"record_0":4})");
}

INSTANTIATE_TEST_SUITE_P(Links, LockLinkTest,
    testing::Values(LockLinkCase { "into_a_missing_folder", "missing/tableau.lock", false },
        LockLinkCase { "to_a_missing_file", "elsewhere/tableau.lock", false },
        LockLinkCase { "to_a_file", "elsewhere/tableau.lock", true }));

// flock belongs to the open file, so a second store in this very process
// is refused just like one in another process.
TEST_F(FileKeyValueStoreTest, SecondInstanceIsRefusedUntilTheFirstCloses)
{
    std::optional<FileKeyValueStore> first(std::in_place, directory, TestIdentity());
    try {
        FileKeyValueStore second(directory, TestIdentity());
        FAIL() << "a second store opened " << directory;
    } catch (const StoreLockedError& error) {
        EXPECT_EQ(std::string(error.what()),
            "another Tableau is already running with the data directory " + directory.string());
    }
    first.reset();
    EXPECT_NO_THROW(FileKeyValueStore again(directory, TestIdentity()));
}

TEST_F(FileKeyValueStoreTest, SecondProcessIsRefused)
{
    FileKeyValueStore store(directory, TestIdentity());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 1;
        try {
            FileKeyValueStore second(directory, TestIdentity());
        } catch (const StoreLockedError&) {
            status = 0;
        } catch (...) {
            status = 2;
        }
        _exit(status);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the second process opened the store, 2: another error";
}

// A child saves key i = i for i = 1, 2, ... and reports each save once it
// has returned; it is killed in the middle. Whatever moment the kill hit,
// the file must parse and hold every reported save.
TEST_F(FileKeyValueStoreTest, KilledWriterLeavesEveryReportedSave)
{
    constexpr int KILL_AFTER = 40;
    constexpr int MAX_WRITES = 100000;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        FileKeyValueStore store(directory, TestIdentity());
        for (int i = 1; i <= MAX_WRITES; ++i) {
            store.SetInt(std::to_string(i), i);
            if (write(pipeEnds[1], &i, sizeof i) != sizeof i)
                _exit(1);
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    int reported = 0;
    int value = 0;
    while (reported < KILL_AFTER && read(pipeEnds[0], &value, sizeof value) == sizeof value)
        reported = value;
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    while (read(pipeEnds[0], &value, sizeof value) == sizeof value)
        reported = value;
    close(pipeEnds[0]);
    ASSERT_GE(reported, KILL_AFTER);

    testing::internal::CaptureStderr();
    FileKeyValueStore store(directory, TestIdentity());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(BrokenFiles().empty());
    for (int i = 1; i <= reported; ++i)
        ASSERT_EQ(store.GetInt(std::to_string(i)), i) << "save " << i << " of " << reported;
}

struct LinkCase {
    const char* name;
    const char* link; // what save.json leads to (relative to the data directory)
    const char* chain; // a second link on the way, or nullptr
    bool targetThere; // the file the links end in exists before the start
    friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }
};

class LinkedSaveTest : public FileKeyValueStoreTest, public testing::WithParamInterface<LinkCase> { };

// However the link is made, the values come from the file it ends in and
// every save replaces that file, beside it, keeping the links.
TEST_P(LinkedSaveTest, ReadsAndSavesTheFileTheLinksLeadTo)
{
    const LinkCase& c = GetParam();
    fs::create_directories(directory);
    fs::create_directories(root / "synced");
    const fs::path real = root / "synced" / "save.json";
    if (c.targetThere)
        WriteText(real, R"({"record_0": 4})");
    if (c.chain)
        fs::create_symlink("save.json", root / "synced" / c.chain);
    fs::create_symlink(c.link, SaveFile());

    testing::internal::CaptureStderr();
    {
        FileKeyValueStore store(directory, TestIdentity());
        EXPECT_EQ(store.GetInt("record_0"), c.targetThere ? 4 : 0);
        store.SetInt("record_1", 7);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::is_symlink(SaveFile()));
    const Values expected
        = c.targetThere ? Values { { "record_0", 4 }, { "record_1", 7 } } : Values { { "record_1", 7 } };
    EXPECT_EQ(nlohmann::json::parse(ReadText(real)).get<Values>(), expected);
    EXPECT_EQ(FileKeyValueStore(directory, TestIdentity()).All(), expected);
    for (const fs::path& folder : { directory, root / "synced" })
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedSaveTest,
    testing::Values(LinkCase { "relative", "../synced/save.json", nullptr, true },
        LinkCase { "through_a_second_link", "../synced/via.json", "via.json", true },
        LinkCase { "to_a_file_not_made_yet", "../synced/save.json", nullptr, false }));

// A link that leads to a damaged file: the file is moved aside beside
// itself, and the next save makes it anew where the link leads.
TEST_F(FileKeyValueStoreTest, ADamagedFileBehindALinkIsMovedAsideBesideIt)
{
    fs::create_directories(directory);
    fs::create_directories(root / "synced");
    const fs::path real = root / "synced" / "save.json";
    WriteText(real, "{broken");
    fs::create_symlink(real, SaveFile());

    testing::internal::CaptureStderr();
    FileKeyValueStore store(directory, TestIdentity());
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("the save file " + SaveFile().string() + " (a link to " + real.string() + ") is damaged"),
        std::string::npos)
        << message;
    EXPECT_NE(message.find("moved to " + real.string() + ".broken-"), std::string::npos) << message;
    store.SetInt("record_0", 1);
    EXPECT_TRUE(fs::is_symlink(SaveFile()));
    EXPECT_EQ(SavedValues(), (Values { { "record_0", 1 } }));
}

struct DirectoryCase {
    const char* name;
    std::optional<std::string> dataHome;
    std::string expected;
    friend void PrintTo(const DirectoryCase& c, std::ostream* out) { *out << c.name; }
};

class DefaultDirectoryTest : public testing::TestWithParam<DirectoryCase> {
protected:
    void SetUp() override
    {
        for (const char* name : { "XDG_DATA_HOME", "HOME" })
            if (const char* value = std::getenv(name))
                saved.emplace_back(name, value);
        setenv("HOME", "/home/player", 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_DATA_HOME");
        for (const auto& [name, value] : saved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::string>> saved;
};

// A relative XDG_DATA_HOME is to be ignored, as if unset.
TEST_P(DefaultDirectoryTest, FollowsTheUsersDataHome)
{
    if (GetParam().dataHome)
        setenv("XDG_DATA_HOME", GetParam().dataHome->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileKeyValueStore::DefaultDirectory(TestIdentity()), fs::path(GetParam().expected));
}

// Without HOME and XDG_DATA_HOME (a service, a cleaned environment) the
// game still finds the user's folder, as other programs do.
TEST_F(DefaultDirectoryTest, WithoutHomeIsInTheHomeThePasswordDatabaseGives)
{
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(FileKeyValueStore::DefaultDirectory(TestIdentity()), fs::path(user->pw_dir) / ".local/share/tableau");
}

INSTANTIATE_TEST_SUITE_P(Environments, DefaultDirectoryTest,
    testing::Values(DirectoryCase { "absolute", "/data/share", "/data/share/tableau" },
        DirectoryCase { "unset", std::nullopt, "/home/player/.local/share/tableau" },
        DirectoryCase { "empty", "", "/home/player/.local/share/tableau" },
        DirectoryCase { "relative", "relative/share", "/home/player/.local/share/tableau" }));

} // namespace
} // namespace engine
