#pragma once

#include "engine/core/AppIdentity.h"

#include <string>

// Who the game is to the platforms, in one place: its name and short name
// (the window, the dialogs, the lines on standard error, the folders of the
// save and the settings, the lock), the application identifier and the
// version the build gives it, the face its texts are set in on the page,
// the window's icon, and the table's shape. Every program of the game hands
// this to the engine as it starts.
class GameIdentity {
public:
    static engine::AppIdentity Get();
    // The desktop window's icon in the resource tree.
    static constexpr const char* WINDOW_ICON = "Icons/vellix_64.png";
};
