#pragma once

#include "engine/core/SystemServices.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// System services for tests: a set language, version and identifier,
// recorded URLs and console lines, and a local clock that is a fixed epoch
// (12:00:00) plus game time, so logs with clock times are reproducible.
class RecordingSystem : public SystemServices {
public:
    explicit RecordingSystem(std::function<double()> now);

    std::string SystemLanguage() const override { return language; }
    std::string AppVersion() const override { return version; }
    std::string AppIdentifier() const override { return identifier; }
    void OpenUrl(const std::string& url) override;
    LocalTime Now() const override;
    void ConsoleLog(const std::string& line) override { console.push_back(line); }

    void SetLanguage(std::string code) { language = std::move(code); }
    void SetVersion(std::string v) { version = std::move(v); }
    void SetIdentifier(std::string id) { identifier = std::move(id); }
    const std::vector<std::string>& Urls() const { return urls; }
    const std::vector<std::string>& Console() const { return console; }

private:
    std::function<double()> now;
    std::string language = "en";
    std::string version;
    std::string identifier;
    std::vector<std::string> urls;
    std::vector<std::string> console;
};

} // namespace engine
