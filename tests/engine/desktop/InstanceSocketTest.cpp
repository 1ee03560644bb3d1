/*
 * Runs the socket that lets a second start reach a game already running, using real Unix sockets
 * in a temporary directory. A test usually starts a listener with Listen(), calls
 * InstanceSocket::Knock() on the same path and waits in HeardKnocks() for the callback's count.
 * The count is shared between the socket's thread and the test's, so both take the mutex. The
 * other cases cover names that are stale, taken by a plain file or too long, and a knock from
 * another user.
 */
#include "engine/desktop/InstanceSocket.h"

#include "TempDirectory.h"
#include "engine/TestIdentity.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A bound for a knock to be heard on the socket's thread, not a timing check.
constexpr auto HEARING_BOUND = std::chrono::seconds(30);

class InstanceSocketTest : public testing::Test {
protected:
    // The running game's side: counts the knocks it hears.
    std::unique_ptr<InstanceSocket> Listen()
    {
        return std::make_unique<InstanceSocket>(path, [this] {
            std::lock_guard lock(mutex);
            ++knocks;
            heard.notify_all();
        });
    }
    bool HeardKnocks(int count)
    {
        std::unique_lock lock(mutex);
        // The predicate is checked before the first wait, so knocks that came earlier still count.
        // More than count also passes; false means the bound ran out.
        return heard.wait_for(lock, HEARING_BOUND, [&] { return knocks >= count; });
    }

    TempDirectory data { "vellix-socket" };
    // Built from data, so it must stay declared after it.
    const fs::path path = InstanceSocket::In(data.Path(), TestIdentity());
    std::mutex mutex;
    std::condition_variable heard;
    int knocks = 0;
};

TEST_F(InstanceSocketTest, ListensBesideTheLockUnderTheApplicationsName)
{
    EXPECT_EQ(path, data.Path() / "tableau.socket");
}

TEST_F(InstanceSocketTest, ASecondStartIsHeardByTheRunningGame)
{
    const auto running = Listen();
    ASSERT_TRUE(running->IsListening());
    // The mask drops the file type and special bits, leaving exactly 0600.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(InstanceSocket::Knock(path));
    EXPECT_TRUE(InstanceSocket::Knock(path));
    EXPECT_TRUE(HeardKnocks(2));
}

TEST_F(InstanceSocketTest, NobodyHearsOnceTheGameHasEnded)
{
    Listen().reset();
    EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    EXPECT_FALSE(InstanceSocket::Knock(path));
}

// A game that was killed leaves its socket behind; the next game, which
// holds the lock, takes its place.
TEST_F(InstanceSocketTest, ASocketLeftByAKilledGameIsReplaced)
{
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    // bind() creates the file and close() does not remove it, so the name stays with nobody
    // listening.
    ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(left);
    EXPECT_FALSE(InstanceSocket::Knock(path));

    const auto running = Listen();
    EXPECT_TRUE(running->IsListening());
    EXPECT_TRUE(InstanceSocket::Knock(path));
    EXPECT_TRUE(HeardKnocks(1));
}

TEST_F(InstanceSocketTest, AFileOfAnotherKindUnderTheNameIsLeftAlone)
{
    std::ofstream(path) << "the player's own";
    const auto running = Listen();
    EXPECT_FALSE(running->IsListening());
    EXPECT_FALSE(InstanceSocket::Knock(path));
    std::ifstream kept(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the player's own");
}

// Another user on the same machine cannot call the player's window forward.
TEST_F(InstanceSocketTest, AnotherUserIsNotHeard)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can knock as another user";
    // 0777 without the two write bits is 0755, so the directory's own mode lets the other user
    // through to the socket.
    fs::permissions(data.Path(), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
    const auto running = Listen();
    const pid_t stranger = ::fork();
    if (stranger == 0) {
        // The child ends with _exit, so it neither carries on with the test nor flushes output
        // buffers copied from the parent.
        const bool knocked = ::setuid(65534) == 0 && InstanceSocket::Knock(path);
        ::_exit(knocked ? 1 : 0);
    }
    int status = -1;
    ::waitpid(stranger, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the knock got through";
    EXPECT_TRUE(InstanceSocket::Knock(path));
    EXPECT_TRUE(HeardKnocks(1));
    std::lock_guard lock(mutex);
    // HeardKnocks(1) would also accept two, so the exact count is compared here.
    EXPECT_EQ(knocks, 1);
}

TEST(InstanceSocket, APathTooLongForASocketListensNowhere)
{
    // The path comes to 220 characters, while sun_path holds 108 bytes on Linux.
    const InstanceSocket running(fs::path("/tmp") / std::string(200, 'd') / "tableau.socket", [] {});
    EXPECT_FALSE(running.IsListening());
}

} // namespace
