// vellix-sim: runs the game headless from a script (see SimCommandLine::Usage).
#include "GameIdentity.h"
#include "ScriptRunner.h"
#include "SelfPlayAutoplayer.h"
#include "SimCommandLine.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Printable.h"
#include "engine/desktop/ResourceFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

int main(int argc, char** argv)
{
    const engine::AppIdentity identity = GameIdentity::Get();
    engine::Diagnostics::SetProgram(identity.shortName);
    SimCommandLine line;
    try {
        line = SimCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const BadOption& error) {
        std::cerr << engine::OptionScanner::Complaint("vellix-sim", error);
        return ScriptRunner::EXIT_BAD_LINE;
    }
    if (line.help) {
        std::cout << SimCommandLine::Usage();
        return ScriptRunner::EXIT_OK;
    }
    std::error_code ignored;
    line.runner.run.resourceRoot
        = engine::ResourceFolder::Locate(std::filesystem::read_symlink("/proc/self/exe", ignored), identity);

    // `autoplay on` in a script plays on for ever; --autoplay N plays N
    // matches under the audit and needs no script.
    SelfPlayBot bot({ line.runner.run.seed, line.autoplayMatches });
    MatchAudit audit;
    SelfPlayAutoplayer autoplayer(bot, line.autoplayMatches > 0 ? &audit : nullptr, std::cerr);
    std::map<std::string, int> results;
    uint64_t frames = 0;
    bot.onMatch = [&](const SelfPlayBot::MatchSummary& match) {
        std::cout << match.Line() << '\n';
        ++results[match.result];
        frames += match.frames;
    };
    if (line.autoplayMatches > 0) {
        // A match that no longer moves ends its game; the run goes on in a
        // new game with the next seed, so a long run still plays all of its
        // matches and reports every such match.
        int status = ScriptRunner::EXIT_OK;
        for (ScriptRunner::Options options = line.runner; status == ScriptRunner::EXIT_OK && !bot.IsDone();
             ++options.run.seed) {
            ScriptRunner runner(options, std::cout, std::cerr);
            runner.SetAutoplayer(&autoplayer);
            std::istringstream script("autoplay on\nframes 2147483647\n");
            status = runner.Run(script);
            if (!audit.IsStuck())
                break;
        }
        std::cout << nlohmann::json({ { "matches", bot.MatchesPlayed() }, { "results", results }, { "frames", frames },
                                        { "problems", autoplayer.Problems() } })
                         .dump()
                  << std::endl;
        return status == ScriptRunner::EXIT_OK && bot.IsDone() && autoplayer.Problems() == 0
            ? ScriptRunner::EXIT_OK
            : ScriptRunner::EXIT_FAILED;
    }

    ScriptRunner runner(std::move(line.runner), std::cout, std::cerr);
    runner.SetAutoplayer(&autoplayer);
    // A directory opens as a stream that reads nothing, so it is refused by
    // name, like a script that is not there.
    std::ifstream file;
    if (line.scriptPath != "-") {
        std::error_code ignored;
        if (std::filesystem::is_directory(line.scriptPath, ignored)) {
            std::cerr << "vellix-sim: cannot read the script '" << engine::Printable(line.scriptPath)
                      << "': it is a directory\n";
            return ScriptRunner::EXIT_BAD_LINE;
        }
        file.open(line.scriptPath);
        if (!file) {
            std::cerr << "vellix-sim: cannot read the script '" << engine::Printable(line.scriptPath) << "'\n";
            return ScriptRunner::EXIT_BAD_LINE;
        }
    }
    return runner.Run(line.scriptPath == "-" ? std::cin : file);
}
