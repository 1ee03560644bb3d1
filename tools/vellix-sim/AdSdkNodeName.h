#pragma once

#include <string_view>

// The top-level node of the first scene that stands for the interstitial
// advert SDK. `--no-ads` leaves it out of the scene, so the advert hook
// finds no SDK and stays inert. Named here rather than asked of the game,
// so the runner stays a plain driver of whatever scene it is given.
constexpr std::string_view AD_SDK_NODE_NAME = "ReelbreakInterstitial";
