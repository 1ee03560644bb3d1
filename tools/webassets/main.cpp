// vellix-texts [RESOURCE_ROOT]: prints every text the game can show, one a
// line, for the web build's font subset.
#include "GameIdentity.h"
#include "GameTexts.h"
#include "engine/core/Diagnostics.h"
#include "engine/desktop/ResourceFolder.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>

namespace {

constexpr const char* USAGE = "usage: vellix-texts [RESOURCE_ROOT]\n"
                              "Prints every text the game can show, one a line, in UTF-8. RESOURCE_ROOT is the\n"
                              "build's resource tree (default: the one this program finds, as the game does).\n";

} // namespace

int main(int argc, char** argv)
{
    // Anything starting with a dash is taken as an option, so a folder named that way has to be
    // given as ./-name. Help asked for goes to standard output with status 0, wrong use to
    // standard error with 2.
    if (argc > 2 || (argc == 2 && std::string_view(argv[1]).starts_with("-"))) {
        const bool help = argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h");
        std::fputs(USAGE, help ? stdout : stderr);
        return help ? 0 : 2;
    }
    engine::Diagnostics::SetProgram(GameIdentity::Get().shortName);
    try {
        // This read_symlink throws on failure, which the handler below turns into status 1.
        const std::filesystem::path root = argc == 2
            ? std::filesystem::path(argv[1])
            : engine::ResourceFolder::Locate(std::filesystem::read_symlink("/proc/self/exe"), GameIdentity::Get());
        // Collect finishes before the first line is printed, so a failure in it leaves the output
        // empty, not cut short.
        for (const std::string& line : GameTexts(root, VELLIX_VERSION).Collect())
            std::cout << line << '\n';
    } catch (const std::exception& error) {
        std::cerr << "vellix-texts: " << error.what() << '\n';
        return 1;
    }
    // Flushed before the test, so that a late write error, such as a full disk, still shows in the
    // exit status.
    std::cout.flush();
    return std::cout ? 0 : 1;
}
