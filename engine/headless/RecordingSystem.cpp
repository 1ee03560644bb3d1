#include "RecordingSystem.h"

#include <cmath>

namespace engine {

namespace {
constexpr long long EPOCH_SECONDS = 12 * 3600; // the headless clock starts at noon
constexpr long long DAY_SECONDS = 24 * 3600;
} // namespace

RecordingSystem::RecordingSystem(std::function<double()> now)
    : now(std::move(now))
{
}

void RecordingSystem::OpenUrl(const std::string& url)
{
    if (!url.empty())
        urls.push_back(url);
}

void RecordingSystem::Share(const SharePost& post)
{
    shares.push_back(post);
    OpenUrl(post.address);
}

// Noon plus the game time, wrapping at midnight (a soak runs for days).
LocalTime RecordingSystem::Now() const
{
    const long long seconds = (EPOCH_SECONDS + static_cast<long long>(std::floor(now()))) % DAY_SECONDS;
    return LocalTime { static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
        static_cast<int>(seconds % 60) };
}

} // namespace engine
