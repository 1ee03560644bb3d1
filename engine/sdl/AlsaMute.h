#pragma once

namespace engine {

// Where there is no sound card, ALSA's library writes eight lines of its own
// to standard error ("ALSA lib confmisc.c:855:(parse_card) cannot find card
// '0'", ...) before SDL gives the game its one reason, which the game says
// in a line a player can read. While an AlsaMute lives, ALSA keeps its lines
// to itself.
//
// SDL loads ALSA only when it is there (libasound.so.2, at run time), and
// so does this: the game depends on nothing more than before, and where
// there is no ALSA there is nothing to mute.
class AlsaMute {
public:
    AlsaMute();
    ~AlsaMute();
    AlsaMute(const AlsaMute&) = delete;
    AlsaMute& operator=(const AlsaMute&) = delete;

private:
    void SetHandler(bool silent);

    void* library = nullptr;
};

} // namespace engine
