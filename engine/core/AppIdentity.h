#pragma once

#include <string>

namespace engine {

struct SystemFont {
    std::string family;
    std::string language;
};

// Who the application is, wherever a platform shows it, keeps its files or
// reports: the game hands its own to the engine at start-up, so nothing in
// the engine names a game.
struct AppIdentity {
    // As the player reads it: the window's title, the dialogs, the sound
    // mixer's list of programs.
    std::string name;
    // The program's short name: the start of its lines on standard error
    // (Diagnostics), the folders of its data and its settings, its lock and
    // its socket, the browser's database, and in capitals the variable that
    // points it at another resource tree (<SHORT NAME>_RESOURCES).
    std::string shortName;
    // The application identifier (the store's links, the share's text) and
    // the version shown on the title.
    std::string identifier;
    std::string version;
    // The face the browser loads for every text, and its file in the site.
    std::string fontFamily;
    std::string fontFile;
    // The system's face that the desktop sets every text in (and the browser
    // while its own face is still loading), and the language, as fontconfig
    // names it, whose letters a face must have where that family is missing.
    SystemFont systemFont;
    // The table's shape in design units: a new desktop window opens in it,
    // and a window or a page wider than it shows it with bars.
    int designWidth = 0;
    int designHeight = 0;
};

} // namespace engine
