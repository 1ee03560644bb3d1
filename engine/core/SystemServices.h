#pragma once

#include <string>
#include <vector>

namespace engine {

struct LocalTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A post the player shares: its words and its link, and the one address
// that carries both (a microblog's post form), which a platform without a
// share sheet of its own opens instead.
struct SharePost {
    std::string text;
    std::string link;
    std::string address;
};

// Whether the screen may dim and lock after a while without a touch, as it
// does by itself, or stays on (while the player watches a match).
enum class ScreenWake { MayDim, StaysOn };

// A touch of feedback in the hand: a short tap or a longer knock.
enum class Pulse { Short, Long };

// What the game asks of the operating system. The SDL backend answers from
// the real system; the headless one records and answers fixed values.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    // The languages the player's system asks for, the most wanted first, as
    // language tags ("ja-JP", "fr", "en-US"); empty when it asks for none in
    // particular (the desktop's C locale). The game picks from them.
    virtual std::vector<std::string> PreferredLanguages() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string AppIdentifier() const = 0;
    // Hands the address to the platform's opener; an empty address is ignored.
    virtual void OpenUrl(const std::string& url) = 0;
    // The system's share sheet where there is one, else the post's address
    // through the opener.
    virtual void Share(const SharePost& post) = 0;
    virtual void SetScreenWake(ScreenWake wake) = 0;
    // Nothing where the device cannot vibrate.
    virtual void Vibrate(Pulse pulse) = 0;
    virtual LocalTime Now() const = 0;
    // The game's own console lines (those beginning "#####"); diagnostics go
    // to standard error directly, never through here.
    virtual void ConsoleLog(const std::string& line) = 0;
};

} // namespace engine
