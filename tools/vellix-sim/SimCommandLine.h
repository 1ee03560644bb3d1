#pragma once

#include "ScriptRunner.h"

#include <stdexcept>
#include <string>
#include <vector>

// vellix-sim's command line: --seed N, --data-dir DIR, --lang ja|en,
// --screen WxH, --no-ads, --debug, --script FILE, --autoplay N, --help. Kept apart from
// main so that a bad option is tested like any other input.
struct SimCommandLine {
    ScriptRunner::Options runner;
    std::string scriptPath = "-"; // "-": standard input
    int autoplayMatches = 0; // --autoplay N: the bot plays N matches, then the run ends
    bool help = false;

    // Throws BadOption naming the option and what is wrong with it.
    static SimCommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

struct BadOption : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};
