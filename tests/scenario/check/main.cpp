// scenario-check SIM CASE: runs the scenario runner SIM on the case file
// CASE (its options, then `--script CASE`) and says, a line each, where what
// it printed and its exit status differ from what the case says; exit
// status 0 when nothing differs, 1 when something does, 2 when the case or
// the runner cannot be used at all. One CTest test per case runs it.
#include "ScenarioCase.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int EXIT_DIFFERS = 1;
constexpr int EXIT_UNUSABLE = 2;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::vector<std::string> LinesOf(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs the runner with its standard output and error in files of their own,
// so neither can fill a pipe while the other is read, and standard input
// empty: the script is the case file.
ScenarioCase::Run RunSim(const std::string& sim, const std::vector<std::string>& arguments)
{
    const File out(std::tmpfile());
    const File err(std::tmpfile());
    if (!out || !err)
        throw std::runtime_error(std::string("no temporary file: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), 1);
    posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), 2);
    std::vector<char*> argv { const_cast<char*>(sim.c_str()) };
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, sim.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + sim + ": " + std::strerror(spawned));
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    if (!WIFEXITED(status))
        throw std::runtime_error(sim + " did not exit, it ended by signal " + std::to_string(WTERMSIG(status)));
    return { WEXITSTATUS(status), LinesOf(out.get()), LinesOf(err.get()) };
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: scenario-check SIM CASE\n";
        return EXIT_UNUSABLE;
    }
    const std::string sim = argv[1];
    const std::string casePath = argv[2];
    try {
        std::ifstream file(casePath);
        if (!file)
            throw std::runtime_error("cannot read the case " + casePath);
        const ScenarioCase scenario = ScenarioCase::Parse(file);
        std::vector<std::string> arguments = scenario.options;
        arguments.push_back("--script");
        arguments.push_back(casePath);
        const std::vector<std::string> differences = scenario.Differences(RunSim(sim, arguments));
        for (const std::string& difference : differences)
            std::cout << casePath << ": " << difference << '\n';
        return differences.empty() ? 0 : EXIT_DIFFERS;
    } catch (const std::exception& error) {
        std::cout << casePath << ": " << error.what() << '\n';
        return EXIT_UNUSABLE;
    }
}
