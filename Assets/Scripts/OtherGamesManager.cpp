/*
 * Connects six buttons to store links: start-up finds each button by name and gives it a click
 * handler holding its index, which selects the link that the platform is asked to open.
 */
#include "OtherGamesManager.h"

#include "engine/core/Button.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemServices.h"

#include <string>

namespace {

// In button order, counted from zero: "Button1" opens entry 0 and "Button6" entry 5.
constexpr std::array<const char*, OtherGamesManager::GAME_COUNT> STORE_LINKS = {
    "market://details?id=io.vellix.games.solitaire",
    "market://details?id=io.vellix.games.spider",
    "market://details?id=io.vellix.games.freecell",
    "market://details?id=io.vellix.games.hearts",
    "market://details?id=io.vellix.games.blackjack",
    "market://details?id=io.vellix.games.memory",
};

} // namespace

void OtherGamesManager::OnStartUp()
{
    for (size_t i = 0; i < goHelpOtherGames.size(); ++i) {
        goHelpOtherGames[i] = GetNode().Require("Button" + std::to_string(i + 1));
        // Captured by value, so each handler keeps its own number after the loop ends.
        const int index = static_cast<int>(i);
        goHelpOtherGames[i]->Require<engine::Button>().AddClickHandler([this, index] { OnButtonOtherGames(index); });
    }
}

void OtherGamesManager::OnButtonOtherGames(int index) { GetScene().System().OpenUrl(StoreLink(index)); }

const char* OtherGamesManager::StoreLink(int index)
{
    if (index < 0 || index >= GAME_COUNT)
        return "";
    return STORE_LINKS[static_cast<size_t>(index)];
}
