#include "SdlSystem.h"

#include "PosixLocale.h"
#include "engine/core/StoreLink.h"

#include <SDL.h>

#include <ctime>
#include <iostream>

namespace engine {

SdlSystem::SdlSystem(std::optional<std::string> languageOverride, const AppIdentity& identity)
    : language(languageOverride ? *languageOverride : PosixLocale::Language())
    , version(identity.version)
    , identifier(identity.identifier)
{
}

std::string SdlSystem::SystemLanguage() const { return language; }

std::string SdlSystem::AppVersion() const { return version; }

std::string SdlSystem::AppIdentifier() const { return identifier; }

// SDL hands the address to xdg-open as one argument, without a shell. It can
// only tell whether the opener started, so a failure is not reported.
void SdlSystem::OpenUrl(const std::string& url)
{
    if (!url.empty())
        SDL_OpenURL(DesktopAddressFor(url).c_str());
}

LocalTime SdlSystem::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return { local.tm_hour, local.tm_min, local.tm_sec };
}

void SdlSystem::ConsoleLog(const std::string& line) { std::cout << line << std::endl; }

} // namespace engine
