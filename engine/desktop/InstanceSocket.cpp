/*
 * Lets a second start signal the running game through a local stream socket. The constructor binds
 * the socket and starts a thread that waits on both the listener and a pipe; the destructor writes
 * to the pipe to end that wait. Knock is the other side: it connects and closes at once, and the
 * connection itself is the message.
 */
#include "InstanceSocket.h"

#include "engine/core/Diagnostics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace engine {

namespace {

const char* const SOCKET_SUFFIX = ".socket";
constexpr int BACKLOG = 4;

// The socket's address, or false when the path is too long for one.
bool AddressOf(const std::filesystem::path& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    const std::string& text = path.native();
    // The terminating zero must fit too: with Linux's 108-byte sun_path, a path of 107 bytes
    // passes and one of 108 is refused.
    if (text.empty() || text.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

void CannotListen(const std::filesystem::path& path, const char* why)
{
    std::fprintf(stderr, "%scannot listen at %s (%s); a second start cannot bring this window forward\n",
        Diagnostics::Prefix().c_str(), path.c_str(), why);
}

} // namespace

InstanceSocket::InstanceSocket(std::filesystem::path path, std::function<void()> onKnock)
    : path(std::move(path))
    , onKnock(std::move(onKnock))
{
    if (this->path.empty())
        return;
    // The pipe comes before the thread, because a byte in it is the only way the destructor can
    // wake a poll that has no timeout.
    if (::pipe2(stopPipe, O_CLOEXEC) != 0) {
        CannotListen(this->path, std::strerror(errno));
        return;
    }
    // The thread exists only if Bind succeeded, so a listener of 0 or more also tells the
    // destructor that there is a thread to join.
    if (Bind())
        thread = std::thread([this] { Listen(); });
}

InstanceSocket::~InstanceSocket()
{
    if (listener >= 0) {
        const char stop = 0;
        while (::write(stopPipe[1], &stop, 1) < 0 && errno == EINTR) { }
        // Joining before the descriptors are closed keeps the thread from polling a closed or
        // reused number.
        thread.join();
        ::close(listener);
        struct stat now { };
        // The name may by now belong to another socket; device and inode show whether it is still
        // the one made here.
        if (::lstat(path.c_str(), &now) == 0 && now.st_dev == device && now.st_ino == inode)
            ::unlink(path.c_str());
    }
    for (const int end : stopPipe)
        if (end >= 0)
            ::close(end);
}

std::filesystem::path InstanceSocket::In(const std::filesystem::path& dataDirectory, const AppIdentity& identity)
{
    return dataDirectory / (identity.shortName + SOCKET_SUFFIX);
}

bool InstanceSocket::Knock(const std::filesystem::path& path)
{
    sockaddr_un address;
    if (!AddressOf(path, address))
        return false;
    const int caller = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (caller < 0)
        return false;
    // The kernel completes the connection once it is queued, so true does not mean that the
    // listening thread has accepted it yet.
    const bool heard = ::connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(caller);
    return heard;
}

// The socket is made with the process's umask and narrowed to the owner at
// once; in between only the credentials keep others out.
bool InstanceSocket::Bind()
{
    sockaddr_un address;
    if (!AddressOf(path, address)) {
        CannotListen(path, "the path is too long for a local socket");
        return false;
    }
    // bind fails with EADDRINUSE on any existing name, even a dead socket's, so the place must be
    // cleared first.
    if (!ClearThePlace())
        return false;
    listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct stat made { };
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(listener, BACKLOG) != 0
        || ::lstat(path.c_str(), &made) != 0) {
        // The reason is reported before close, which could change errno.
        CannotListen(path, std::strerror(errno));
        if (listener >= 0)
            ::close(listener);
        listener = -1;
        return false;
    }
    device = made.st_dev;
    inode = made.st_ino;
    return true;
}

// A socket left by a game that was killed is taken away; anything else
// under the name is not the game's to touch.
bool InstanceSocket::ClearThePlace()
{
    struct stat found { };
    if (::lstat(path.c_str(), &found) != 0)
        return true;
    if (!S_ISSOCK(found.st_mode)) {
        CannotListen(path, "something else than a socket is there");
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        CannotListen(path, std::strerror(errno));
        return false;
    }
    return true;
}

void InstanceSocket::Listen()
{
    pollfd waiting[2] = { { listener, POLLIN, 0 }, { stopPipe[0], POLLIN, 0 } };
    while (true) {
        if (::poll(waiting, 2, -1) < 0 && errno != EINTR)
            return;
        // Stop is checked first, so a knock that arrives together with it goes unanswered.
        if (waiting[1].revents != 0 || (waiting[0].revents & (POLLERR | POLLNVAL)))
            return;
        if (waiting[0].revents & POLLIN) {
            const int caller = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (caller >= 0) {
                Answer(caller);
                ::close(caller);
            }
        }
    }
}

void InstanceSocket::Answer(int caller) const
{
    ucred credentials {};
    socklen_t length = sizeof credentials;
    // The callback runs on the listening thread, so it must not destroy this object: the
    // destructor would then join its own thread.
    if (::getsockopt(caller, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == ::geteuid())
        onKnock();
}

} // namespace engine
