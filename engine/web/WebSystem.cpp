#include "WebSystem.h"

#include "WebBrowser.h"
#include "engine/core/StoreLink.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <sstream>

namespace engine {

namespace {

constexpr const char* STORE_DEEP_LINK = "market://";
// A tap a thumb feels without a sound, and a knock it cannot miss.
constexpr int SHORT_PULSE_MS = 15;
constexpr int LONG_PULSE_MS = 60;

// A string the browser made for us, freed once copied.
std::string Taken(char* text)
{
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

} // namespace

WebSystem::WebSystem(std::optional<std::string> languageOverride, const AppIdentity& identity)
    : language(GameLanguage(languageOverride))
    , version(identity.version)
    , identifier(identity.identifier)
{
}

std::string WebSystem::GameLanguage(const std::optional<std::string>& chosen)
{
    return chosen ? *chosen : FirstGameLanguage(Taken(vx_languages()));
}

std::string WebSystem::PageQuery() { return Taken(vx_query()); }

std::string WebSystem::FirstGameLanguage(const std::string& tags)
{
    std::istringstream list(tags);
    for (std::string tag; std::getline(list, tag, ',');) {
        std::string primary = tag.substr(0, tag.find_first_of("-_"));
        for (char& c : primary)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (primary == "ja" || primary == "en")
            return primary;
    }
    return "en";
}

std::string WebSystem::AppVersion() const { return version; }

std::string WebSystem::AppIdentifier() const { return identifier; }

// Android's browser hands a store deep link to the store app; anywhere else
// it becomes the store's web page, as on the desktop.
void WebSystem::OpenUrl(const std::string& url)
{
    if (url.empty())
        return;
    if (url.starts_with(STORE_DEEP_LINK) && vx_is_android())
        vx_open_url(url.c_str(), 1);
    else
        vx_open_url(DesktopAddressFor(url).c_str(), 0);
}

void WebSystem::Share(const SharePost& post) { vx_share(post.text.c_str(), post.link.c_str(), post.address.c_str()); }

void WebSystem::SetScreenWake(ScreenWake wake) { vx_screen_wake(wake == ScreenWake::StaysOn ? 1 : 0); }

void WebSystem::Vibrate(Pulse pulse) { vx_vibrate(pulse == Pulse::Short ? SHORT_PULSE_MS : LONG_PULSE_MS); }

LocalTime WebSystem::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return { local.tm_hour, local.tm_min, local.tm_sec };
}

void WebSystem::ConsoleLog(const std::string& line) { vx_console_log(line.c_str()); }

} // namespace engine
