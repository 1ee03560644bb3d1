/*
 * Checks the arguments, starts SDL and its PNG support, runs the generator and turns the result
 * into an exit status: 0 for success, 1 for a failure, 2 for wrong usage.
 */
#include "Generator.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <exception>

// vellix-resgen <output folder> <resource folder>: writes every picture and
// sound of the game, lettering the languages the resource folder declares.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vellix-resgen <output folder> <resource folder>\n");
        return 2;
    }
    // IMG_Init returns the formats it has ready, so 0 means no PNG support.
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "vellix-resgen: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    try {
        // The temporary generator is destroyed within this statement, before SDL shuts down below.
        resgen::Generator(argv[1], argv[2]).Run();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        std::printf("vellix-resgen: wrote the pictures and sounds to %s in %.1f s\n", argv[1], spent.count());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellix-resgen: %s\n", error.what());
        status = 1;
    }
    IMG_Quit();
    SDL_Quit();
    return status;
}
