#pragma once

#include <string>

namespace engine {

struct LocalTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// What the game asks of the operating system. The SDL backend answers from
// the real system; the headless one records and answers fixed values.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Two-letter language code of the preferred locale ("ja", "en", ...);
    // "en" when the system names none.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string AppIdentifier() const = 0;
    // Hands the address to the platform's opener; an empty address is ignored.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual LocalTime Now() const = 0;
    // The game's own console lines (those beginning "#####"); diagnostics go
    // to standard error directly, never through here.
    virtual void ConsoleLog(const std::string& line) = 0;
};

} // namespace engine
