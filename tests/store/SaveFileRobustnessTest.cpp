// What the game does with a save file it did not expect, a data directory it
// cannot write, a second instance, and a kill in the middle of saving: it
// says on standard error what happened and never loses a value that was
// durably saved. The game is the real vellix-sim on a data directory of the
// test's own.
#include "GameIdentity.h"
#include "engine/desktop/FileKeyValueStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct SimResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteAll(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class SaveFileRobustness : public ::testing::Test {
protected:
    SaveFileRobustness()
        : root(fs::temp_directory_path() / ("vellix-store-" + std::to_string(::getpid())))
        , data(root / "data")
    {
        fs::remove_all(root);
        fs::create_directories(data);
    }
    ~SaveFileRobustness() override
    {
        std::error_code ignored;
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }

    // Runs the game on `data` with a short script; `prefix` goes before the
    // command (to run it as another user).
    SimResult Sim(const std::string& script = "frames 3\nstate\n", const std::string& prefix = "")
    {
        WriteAll(root / "script", script);
        const std::string command = prefix + " " VELLIX_BIN_DIR "/vellix-sim --data-dir " + data.string() + " --script "
            + (root / "script").string() + " > " + (root / "out").string() + " 2> " + (root / "err").string();
        SimResult result;
        const int status = std::system(command.c_str());
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = ReadAll(root / "out");
        result.err = ReadAll(root / "err");
        return result;
    }

    // The store as the game saw it, from the script's `state` line.
    static nlohmann::json StoreSeen(const SimResult& result)
    {
        std::istringstream lines(result.out);
        std::string line;
        while (std::getline(lines, line))
            if (line.find("\"store\"") != std::string::npos)
                return nlohmann::json::parse(line)["store"];
        return nullptr;
    }

    // Every file beside save.json that a damaged save file was moved to.
    std::vector<fs::path> MovedAside() const
    {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(data))
            if (entry.path().filename().string().starts_with("save.json.broken-"))
                files.push_back(entry.path());
        return files;
    }

    fs::path Save() const { return data / "save.json"; }

    fs::path root;
    fs::path data;
};

// A save file the game did not write: it is moved aside byte for byte,
// stderr names both places, and the game starts on its defaults.
TEST_F(SaveFileRobustness, ADamagedSaveFileIsMovedAsideAndTheGameStarts)
{
    // Random bytes but a zero, which is a damage of its own.
    std::string garbage(4096, '\0');
    std::mt19937 bytes(7);
    for (char& c : garbage)
        c = static_cast<char>(bytes() % 255 + 1);
    const struct {
        const char* name;
        std::string contents;
        const char* reason;
    } cases[] = {
        { "truncated", R"({"record_0": 12, "record_1": 7, "savedata_opt)", "not valid JSON" },
        { "garbage", garbage, "not valid JSON" },
        { "enormous", std::string(48 << 20, ' ') + "[" + std::string(1 << 20, '7'), "it is larger than 4 MiB" },
        { "a long number", "[" + std::string(1 << 20, '7'), "not valid JSON" },
        { "a list", "[1, 2, 3]", "not a JSON object" },
        { "a text value", R"({"record_0": "twelve"})", "\"record_0\" is not a 32-bit integer" },
        { "a fraction", R"({"savedata_option_": 1.5})", "\"savedata_option_\" is not a 32-bit integer" },
        { "too large", R"({"record_0": 4294967296})", "\"record_0\" is not a 32-bit integer" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        WriteAll(Save(), c.contents);

        const SimResult result = Sim();
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.err.find("save file " + Save().string() + " is damaged"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
        const std::vector<fs::path> aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(result.err.find(aside[0].string()), std::string::npos) << result.err;
        EXPECT_TRUE(ReadAll(aside[0]) == c.contents) << "the damaged file was changed when it was moved";
        // The game came up on its defaults and saved them afresh.
        const nlohmann::json seen = StoreSeen(result);
        EXPECT_EQ(seen["savedata_option_"], 1);
        EXPECT_FALSE(seen.contains("record_0"));
        EXPECT_EQ(nlohmann::json::parse(ReadAll(Save()))["savedata_option_"], 1);
    }
}

TEST_F(SaveFileRobustness, ASoundSaveFileKeepsEveryValue)
{
    const nlohmann::json saved
        = { { "record_0", 12 }, { "record_7", 2147483647 }, { "savedata_option_", 2 }, { "savedata_game_002", -3 } };
    WriteAll(Save(), saved.dump());
    const SimResult result = Sim();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(StoreSeen(result), saved);
    EXPECT_EQ(nlohmann::json::parse(ReadAll(Save())), saved);
}

// A save.json that is no file at all is nobody's damaged save: the game
// says what it is and stops at once (a FIFO used to hang the start in
// open(), a link to /dev/zero to read until memory ran out), and leaves it
// where it is, untouched.
TEST_F(SaveFileRobustness, ASaveFileThatIsNoFileStopsTheStartAndIsLeftAsItIs)
{
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* what;
    } cases[] = {
        { "a directory", [](const fs::path& save) { fs::create_directory(save); }, " is a directory, not a file" },
        { "a FIFO", [](const fs::path& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0); },
            " is a FIFO, not a file" },
        { "a link to an endless stream", [](const fs::path& save) { fs::create_symlink("/dev/zero", save); },
            " (a link to /dev/zero) is a character device, not a file" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        c.make(Save());
        const fs::file_type before = fs::symlink_status(Save()).type();

        const SimResult result = Sim("frames 3\nstate\n", "timeout 20");
        EXPECT_EQ(result.status, 1) << result.err;
        EXPECT_EQ(result.err,
            "vellix-sim: the save file " + Save().string() + c.what
                + "; it is left as it is and nothing is lost: move it away, then start the game again\n");
        EXPECT_EQ(fs::symlink_status(Save()).type(), before);
        EXPECT_TRUE(MovedAside().empty());
    }
}

// Unreadable is not damaged: the player's statistics must not start over on
// zero while their file sits aside. The game says what is wrong and stops,
// as it does for a data directory in use; the file stays as it was. Root
// reads anything, so as root the game runs as nobody.
TEST_F(SaveFileRobustness, AnUnreadableSaveFileStopsTheStartAndIsLeftAsItIs)
{
    const std::string saved = R"({"record_0":4})";
    WriteAll(Save(), saved);
    fs::permissions(Save(), fs::perms::none);
    std::string user;
    if (::geteuid() == 0) {
        fs::permissions(root, fs::perms::all, fs::perm_options::add);
        fs::permissions(data, fs::perms::all, fs::perm_options::add);
        user = "setpriv --reuid=65534 --regid=65534 --clear-groups";
    }

    const SimResult result = Sim("frames 3\nstate\n", user);
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.err,
        "vellix-sim: the save file " + Save().string()
            + " cannot be read (Permission denied); it is left as it is and nothing is lost: make it readable, then "
              "start the game again\n");
    EXPECT_TRUE(MovedAside().empty());
    fs::permissions(Save(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadAll(Save()), saved);
}

// A player who keeps the save in a synced folder and links it here: the
// game reads through the link and saves to the file it leads to, replaced
// in its own folder, so the link keeps leading to the saves.
TEST_F(SaveFileRobustness, ASaveFileThatIsALinkIsSavedToTheFileItLeadsTo)
{
    fs::create_directories(root / "synced");
    const fs::path real = root / "synced" / "vellix-save.json";
    WriteAll(real, R"({"record_0":4})");
    fs::create_symlink("../synced/vellix-save.json", Save());

    // The options are missing, so the game's first start writes their defaults.
    const SimResult result = Sim();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(StoreSeen(result)["record_0"], 4);
    EXPECT_TRUE(fs::is_symlink(Save()));
    const nlohmann::json written = nlohmann::json::parse(ReadAll(real));
    EXPECT_EQ(written["record_0"], 4);
    EXPECT_EQ(written["savedata_option_"], 1);
    EXPECT_FALSE(fs::exists(real.string() + ".tmp"));
    EXPECT_FALSE(fs::exists(Save().string() + ".tmp"));
}

// A leftover save.json.tmp that is a link (planted, or left by anything)
// is replaced, never written through: the file it leads to keeps its bytes.
TEST_F(SaveFileRobustness, ALeftoverTemporaryFileThatIsALinkIsNotWrittenThrough)
{
    const fs::path victim = root / "victim.txt";
    WriteAll(victim, "keep me");
    fs::create_symlink(victim, Save().string() + ".tmp");

    const SimResult result = Sim();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadAll(victim), "keep me");
    EXPECT_EQ(nlohmann::json::parse(ReadAll(Save()))["savedata_option_"], 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(Save().string() + ".tmp")));
}

// The store writes beside the save file, so a directory that cannot be
// written refuses every save; the game plays on with what it read and says
// so at each save, and the file stays as it was. Root writes anyway, so as
// root the game runs as nobody.
class ReadOnlyDataDirectory : public SaveFileRobustness {
protected:
    std::string AsUserWhoCannotWrite()
    {
        if (::geteuid() != 0)
            return "";
        fs::permissions(root, fs::perms::all, fs::perm_options::add);
        return "setpriv --reuid=65534 --regid=65534 --clear-groups";
    }
    void MakeReadOnly()
    {
        fs::permissions(data,
            fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
                | fs::perms::others_read | fs::perms::others_exec);
    }
};

TEST_F(ReadOnlyDataDirectory, TheGameStartsOnItsSavedValuesAndSaysThatSavingFails)
{
    const std::string saved = R"({"record_0":4,"savedata_thanks_":1})";
    WriteAll(Save(), saved);
    WriteAll(data / "vellix.lock", "");
    fs::permissions(data / "vellix.lock", fs::perms::all, fs::perm_options::add);
    const std::string user = AsUserWhoCannotWrite();
    MakeReadOnly();

    // The options are missing, so the game's first start writes their defaults.
    const SimResult result = Sim("frames 3\nstate\n", user);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("saving failed"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("the previous " + Save().string() + " is kept"), std::string::npos) << result.err;
    EXPECT_EQ(StoreSeen(result)["record_0"], 4);
    EXPECT_EQ(ReadAll(Save()), saved);
}

// Without a lock file already there the store cannot make one either; the
// game says so, starts on the saved values and leaves the file as it was.
TEST_F(ReadOnlyDataDirectory, WithoutALockFileTheGameStartsOnItsSavedValues)
{
    const std::string saved = R"({"record_0":4})";
    WriteAll(Save(), saved);
    const std::string user = AsUserWhoCannotWrite();
    MakeReadOnly();

    const SimResult result = Sim("frames 3\nstate\n", user);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("cannot create the lock file " + (data / "vellix.lock").string()), std::string::npos)
        << result.err;
    EXPECT_EQ(StoreSeen(result)["record_0"], 4);
    EXPECT_EQ(ReadAll(Save()), saved);
    EXPECT_FALSE(fs::exists(data / "vellix.lock"));
}

// A data directory on a file system mounted read-only (a tmpfs in a mount
// namespace of the test's own). Every save fails, and says why: not a
// leftover temporary file that is not there.
TEST_F(ReadOnlyDataDirectory, OnAReadOnlyFileSystemSavingFailsForWhatIsReallyWrong)
{
    if (std::system("unshare -rm true > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no mount namespace of our own here (unshare -rm)";
    WriteAll(root / "script", "frames 3\nstate\n");
    const std::string command = "unshare -rm sh -c 'mount -t tmpfs tmpfs " + data.string()
        + R"( && printf "{\"record_0\":4}" > )" + Save().string() + " && : > " + (data / "vellix.lock").string()
        + " && mount -o remount,ro " + data.string() + " && exec " VELLIX_BIN_DIR "/vellix-sim --data-dir "
        + data.string() + " --script " + (root / "script").string() + "' > " + (root / "out").string() + " 2> "
        + (root / "err").string();
    const int status = std::system(command.c_str());
    const std::string err = ReadAll(root / "err");
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    EXPECT_NE(
        err.find("saving failed (cannot open " + Save().string() + ".tmp: Read-only file system)"), std::string::npos)
        << err;
    EXPECT_EQ(err.find("leftover"), std::string::npos) << err;
    SimResult result;
    result.out = ReadAll(root / "out");
    EXPECT_EQ(StoreSeen(result)["record_0"], 4);
}

TEST_F(SaveFileRobustness, ASecondInstanceSaysSoAndLeavesTheFirstOneAlone)
{
    WriteAll(Save(), R"({"record_0":4})");
    engine::FileKeyValueStore first(data, GameIdentity::Get());
    const SimResult result = Sim();
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("another Vellix is already running with the data directory " + data.string()),
        std::string::npos)
        << result.err;
    EXPECT_EQ(ReadAll(Save()), R"({"record_0":4})");
    EXPECT_EQ(first.GetInt("record_0"), 4);
}

// A child saves a rising counter as fast as it can and tells the parent each
// value once its save has returned; the parent kills it at a random moment.
// The file must then hold the last value reported or the one after it
// (saved, not yet reported), never an older one and never a torn file.
TEST_F(SaveFileRobustness, AKillDuringABurstOfSavesKeepsTheLastDurableValue)
{
    std::mt19937 random(11);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            engine::FileKeyValueStore store(data, GameIdentity::Get());
            for (int32_t value = store.GetInt("counter") + 1;; ++value) {
                store.SetInts({ { "counter", value }, { "mirror", -value } });
                if (::write(reports[1], &value, sizeof value) != sizeof value)
                    ::_exit(1);
            }
        }
        ::close(reports[1]);
        int32_t durable = 0;
        const int wanted = std::uniform_int_distribution<int>(5, 200)(random);
        for (int got = 0; got < wanted && ::read(reports[0], &durable, sizeof durable) == sizeof durable; ++got) { }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Reports already in the pipe were durable too.
        for (int32_t later = 0; ::read(reports[0], &later, sizeof later) == sizeof later;)
            durable = later;
        ::close(reports[0]);

        const nlohmann::json file = nlohmann::json::parse(ReadAll(Save()), nullptr, false);
        ASSERT_TRUE(file.is_object()) << ReadAll(Save());
        const int32_t counter = file["counter"];
        EXPECT_TRUE(counter == durable || counter == durable + 1) << counter << " after " << durable;
        EXPECT_EQ(file["mirror"], -counter) << "a batch landed in halves";
    }
    // And the game starts on it without a word.
    const SimResult result = Sim();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
}

} // namespace
