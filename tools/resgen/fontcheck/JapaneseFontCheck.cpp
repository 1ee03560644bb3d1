// Built and run by CMake while the build is configured, before the
// generator exists: prints the Japanese font the generator will letter
// with, or the generator's own message naming the package to install, and
// fails.

#include "../JapaneseFont.h"

#include <iostream>
#include <stdexcept>

int main()
{
    try {
        std::cout << resgen::JapaneseFont::Require().path << '\n';
        return 0;
    } catch (const std::runtime_error& error) {
        std::cout << error.what() << '\n';
        return 1;
    }
}
