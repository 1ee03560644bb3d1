/*
 * Turns the player's start choices into engine options; a choice not made leaves its option as it
 * was.
 */
#include "GameStart.h"

#include "Ads/ReelbreakInterstitial.h"
#include "engine/core/Application.h"

void GameStart::ApplyTo(engine::ApplicationOptions& options) const
{
    if (seed)
        options.seed = seed;
    if (noAds)
        options.omitNodes.emplace_back(ReelbreakInterstitial::kTypeName);
    if (debug)
        options.sceneOverrides = R"({"MainManager": {"MainManager": {"isDebug": true}}})";
}
