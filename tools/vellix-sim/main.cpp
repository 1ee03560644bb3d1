// vellix-sim: runs the game headless from a script (see SimCommandLine::Usage).
#include "ScriptRunner.h"
#include "SimCommandLine.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    SimCommandLine line;
    try {
        line = SimCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const BadOption& error) {
        std::cerr << "vellix-sim: " << error.what() << "\n\n" << SimCommandLine::Usage();
        return ScriptRunner::EXIT_BAD_LINE;
    }
    if (line.help) {
        std::cout << SimCommandLine::Usage();
        return ScriptRunner::EXIT_OK;
    }

    std::ifstream file;
    if (line.scriptPath != "-") {
        file.open(line.scriptPath);
        if (!file) {
            std::cerr << "vellix-sim: cannot read the script '" << line.scriptPath << "'\n";
            return ScriptRunner::EXIT_BAD_LINE;
        }
    }
    ScriptRunner runner(std::move(line.runner), std::cout, std::cerr);
    return runner.Run(line.scriptPath == "-" ? std::cin : file);
}
