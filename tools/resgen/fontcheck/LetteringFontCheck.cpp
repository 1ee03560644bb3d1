// Built and run by CMake while the build is configured, before the
// generator exists, with the languages the game speaks as its arguments:
// prints the font the generator will letter them with, or the generator's
// own message naming the package to install, and fails.

#include "../LetteringFont.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    try {
        std::cout << resgen::LetteringFont::Require(std::vector<std::string>(argv + 1, argv + argc)).path << '\n';
        return 0;
    } catch (const std::runtime_error& error) {
        std::cout << error.what() << '\n';
        return 1;
    }
}
