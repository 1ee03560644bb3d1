#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/NodeHandle.h"

#include <array>

// The six buttons on the last help page that open the store pages of our
// other games. It sits on the node that holds them (the help screen's
// overlay Page3_b) and binds them the first time that node is active. The
// links are store deep links; on the desktop the platform's opener turns
// them into the store's web page.
class OtherGamesManager : public engine::Behaviour {
    ENGINE_COMPONENT(OtherGamesManager)
public:
    static constexpr int GAME_COUNT = 6;

    // Index 0 ... 5 opens that link; any other index hands the opener an
    // empty text, which it ignores.
    void OnButtonOtherGames(int index);
    static const char* StoreLink(int index);

    void OnStartUp() override;

    std::array<engine::NodeHandle, GAME_COUNT> goHelpOtherGames;
};
