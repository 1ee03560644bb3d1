#pragma once

#include "ScriptRunner.h"
#include "engine/core/OptionScanner.h"

#include <optional>
#include <string>
#include <vector>

// vellix-sim's command line: --seed N, --data-dir DIR, --lang CODE,
// --screen WxH, --no-ads, --debug, --script FILE, --autoplay N, --help, read
// the GNU way (OptionScanner). Kept apart from main so that a bad option is
// tested like any other input.
struct SimCommandLine {
    ScriptRunner::Options runner;
    std::string scriptPath = "-"; // "-": standard input
    int autoplayMatches = 0; // --autoplay N: the bot plays N matches, then the run ends
    bool help = false;
    std::optional<std::string> language; // --lang, until UseLanguage checks it

    // The run's system asks for --lang's language alone, once it is one of
    // `spoken`; else BadOption naming them.
    void UseLanguage(const std::vector<std::string>& spoken);

    // Throws BadOption naming the option and what is wrong with it.
    static SimCommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

using BadOption = engine::BadOption;
