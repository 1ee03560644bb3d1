#pragma once

#include "Language.h"

#include <string>

// One language the game speaks, as its file in resources/Languages has it:
// its code, the code its lettered pictures are named with, its sentences,
// and the words of the desktop's own dialogs. The same file carries the
// title's lettering and the help pages' words, which only the picture
// generator reads; the game knows those pictures by their names.
struct SpokenLanguage {
    std::string code; // a language tag, as --lang, ?lang= and the system name it: "ja"
    std::string pictures; // what the names of its pictures carry: "jp"
    std::string file; // its resource path: "Languages/ja"
    Language::Table sentences;
    std::string alreadyRunning; // the dialog of a second start on the same data
    std::string stopped; // the lead of the dialog that says why the game stopped

    // The title background with the lettered logo: "Textures/Title/Bg_jp".
    std::string TitlePicture() const;
    // A help page (0 to 2): "Textures/Help/vellix_help_jp0".
    std::string HelpPicture(int page) const;
};
