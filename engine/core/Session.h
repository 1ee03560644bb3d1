#pragma once

#include <functional>
#include <memory>

namespace engine {

class Application;
struct ApplicationOptions;
struct Platform;

// One running game as the loop of its platform sees it: the application and
// its frame step. The platform owns the loop (a desktop's `while`, the
// browser's animation frames, a script runner) and calls Frame once a frame;
// the game decides what a frame is beyond the application's own (a bot on
// the pointer, a check of the table).
class Session {
public:
    virtual ~Session() = default;

    virtual Application& App() = 0;
    // Runs one frame; answers false once the game (or the platform) asked
    // to quit.
    virtual bool Frame() = 0;
};

// Makes a session on a platform's pieces, with the options the platform
// gives the first scene (its screen, a seed).
using SessionMaker = std::function<std::unique_ptr<Session>(const Platform&, ApplicationOptions)>;

} // namespace engine
