#pragma once

#include "engine/core/AppIdentity.h"

#include <filesystem>
#include <functional>
#include <sys/types.h>
#include <thread>

namespace engine {

// The running game's door for a second start: a local socket beside the
// data directory's lock. Started again from the desktop's menu, the game is
// refused by the lock (one game per data directory), and before it says so
// it knocks here; the running game then brings its window to the front, as
// a desktop program does when it is started twice.
//
// A knock carries nothing: no byte of it is read, and all it can do is bring
// the window forward. Only the player's own programs are heard: the socket
// is the owner's alone (mode 0600), and a caller of another user is turned
// away by its credentials all the same. The running game holds the lock, so
// a socket left at the place by a game that was killed is its to replace;
// anything else there is left alone.
class InstanceSocket {
public:
    // Listens at `path`, calling `onKnock` on a thread of its own; an empty
    // path listens nowhere. When it cannot listen it says why in one line on
    // standard error, and a second start only says that the game runs.
    InstanceSocket(std::filesystem::path path, std::function<void()> onKnock);
    // Stops listening and takes the socket away.
    ~InstanceSocket();
    InstanceSocket(const InstanceSocket&) = delete;
    InstanceSocket& operator=(const InstanceSocket&) = delete;

    bool IsListening() const { return listener >= 0; }

    // Where the game on `dataDirectory` listens: "<short name>.socket".
    static std::filesystem::path In(const std::filesystem::path& dataDirectory, const AppIdentity& identity);
    // Knocks at `path`; true when a running game was there to hear it.
    static bool Knock(const std::filesystem::path& path);

private:
    bool Bind();
    bool ClearThePlace();
    void Listen();
    void Answer(int caller) const;

    std::filesystem::path path;
    std::function<void()> onKnock;
    int listener = -1;
    int stopPipe[2] = { -1, -1 };
    dev_t device = 0; // the socket file made here, so only it is removed
    ino_t inode = 0;
    std::thread thread;
};

} // namespace engine
