#pragma once

#include "engine/core/SystemServices.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// System services for tests: set languages, version and identifier,
// recorded URLs, shares, screen wakes, pulses and console lines, and a local
// clock that is a fixed epoch (12:00:00) plus game time, so logs with clock
// times are reproducible. A share opens its address as the desktop does, so
// it is among the URLs too.
class RecordingSystem : public SystemServices {
public:
    explicit RecordingSystem(std::function<double()> now);

    std::vector<std::string> PreferredLanguages() const override { return languages; }
    std::string AppVersion() const override { return version; }
    std::string AppIdentifier() const override { return identifier; }
    void OpenUrl(const std::string& url) override;
    void Share(const SharePost& post) override;
    void SetScreenWake(ScreenWake wake) override { screenWakes.push_back(wake); }
    void Vibrate(Pulse pulse) override { pulses.push_back(pulse); }
    LocalTime Now() const override;
    void ConsoleLog(const std::string& line) override { console.push_back(line); }

    void SetLanguages(std::vector<std::string> tags) { languages = std::move(tags); }
    void SetVersion(std::string v) { version = std::move(v); }
    void SetIdentifier(std::string id) { identifier = std::move(id); }
    const std::vector<std::string>& Urls() const { return urls; }
    const std::vector<std::string>& Console() const { return console; }
    const std::vector<SharePost>& Shares() const { return shares; }
    // Every request in order; the screen's state is the last one (it may
    // dim before the first).
    const std::vector<ScreenWake>& ScreenWakes() const { return screenWakes; }
    ScreenWake CurrentScreenWake() const { return screenWakes.empty() ? ScreenWake::MayDim : screenWakes.back(); }
    const std::vector<Pulse>& Pulses() const { return pulses; }

private:
    std::function<double()> now;
    std::vector<std::string> languages { "en" };
    std::string version;
    std::string identifier;
    std::vector<std::string> urls;
    std::vector<std::string> console;
    std::vector<SharePost> shares;
    std::vector<ScreenWake> screenWakes;
    std::vector<Pulse> pulses;
};

} // namespace engine
