// vellix-sim: runs the game's session headless from a script, or under the
// self-play bot with --autoplay N (see SimCommandLine::Usage).
#include "GameIdentity.h"
#include "GameLanguages.h"
#include "ScriptRunner.h"
#include "SelfPlay/SelfPlayBot.h"
#include "SelfPlay/SelfPlayRun.h"
#include "SelfPlayAutoplayer.h"
#include "SimCommandLine.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Printable.h"
#include "engine/core/TemplateError.h"
#include "engine/desktop/ResourceFolder.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// --autoplay N: the game's own self-play session, N matches under the audit,
// with no script. A match that no longer moves ends its game; the run goes
// on in a new game with the next seed, so a long run still plays all of its
// matches and reports every such match.
int SelfPlay(const SimCommandLine& line)
{
    SelfPlayRun selfPlay({ line.runner.run.seed, line.autoplayMatches }, { { std::cout, "" }, { std::cerr, "" } });
    int status = ScriptRunner::EXIT_OK;
    for (ScriptRunner::Options options = line.runner; status == ScriptRunner::EXIT_OK && !selfPlay.Bot().IsDone();
         ++options.run.seed) {
        options.session.selfPlay = &selfPlay;
        ScriptRunner runner(options, std::cout, std::cerr);
        std::istringstream script("frames 2147483647\n");
        status = runner.Run(script);
        if (!selfPlay.IsStuck())
            break;
    }
    selfPlay.ReportTotal();
    return status == ScriptRunner::EXIT_OK && selfPlay.Bot().IsDone() && selfPlay.Problems() == 0
        ? ScriptRunner::EXIT_OK
        : ScriptRunner::EXIT_FAILED;
}

} // namespace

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
    // --lang names one of the languages of the resource tree the run plays on.
    if (line.language) {
        try {
            line.UseLanguage(GameLanguages::Read(GameLanguages::FolderReader(line.runner.run.resourceRoot)).Codes());
        } catch (const BadOption& error) {
            std::cerr << engine::OptionScanner::Complaint("vellix-sim", error);
            return ScriptRunner::EXIT_BAD_LINE;
        } catch (const engine::TemplateError& error) {
            std::cerr << "vellix-sim: a game resource cannot be used: " << error.what() << '\n';
            return ScriptRunner::EXIT_FAILED;
        }
    }

    if (line.autoplayMatches > 0)
        return SelfPlay(line);

    // `autoplay on` in a script plays on for ever, with no audit.
    SelfPlayBot bot({ line.runner.run.seed, 0 });
    bot.onMatch = [](const SelfPlayBot::MatchSummary& match) { std::cout << match.Line() << '\n'; };
    SelfPlayAutoplayer autoplayer(bot);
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
