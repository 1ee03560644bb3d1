#include "SdlWindow.h"

#include "SdlHandles.h"
#include "SdlPlatform.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace {

constexpr float DEFAULT_HEIGHT_SHARE = 0.85f;
constexpr int DEFAULT_ASPECT_WIDTH = 9;
constexpr int DEFAULT_ASPECT_HEIGHT = 16;
constexpr const char* NO_DISPLAY = "no display found (DISPLAY is not set or the X server cannot be reached)";

} // namespace

SdlWindow::SdlWindow(int width, int height, bool forOpenGl, const std::filesystem::path& iconFile)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(NO_DISPLAY);
    try {
        RequireDisplay();
        if (width <= 0 || height <= 0) {
            SDL_Rect usable { 0, 0, 576, 1024 };
            SDL_GetDisplayUsableBounds(0, &usable);
            height = int(std::lround(usable.h * DEFAULT_HEIGHT_SHARE));
            width = height * DEFAULT_ASPECT_WIDTH / DEFAULT_ASPECT_HEIGHT;
        }
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (forOpenGl)
            flags |= SDL_WINDOW_OPENGL;
        window
            = SDL_CreateWindow(APPLICATION_NAME, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!window && forOpenGl) // no OpenGL here: the renderer will draw in software
            window = SDL_CreateWindow(APPLICATION_NAME, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                flags & ~SDL_WINDOW_OPENGL);
        if (!window)
            throw DisplayError(std::string("the window cannot be opened (") + SDL_GetError() + ")");
    } catch (...) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    SetIcon(iconFile);
}

SdlWindow::~SdlWindow()
{
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Without a display SDL quietly picks its offscreen or dummy driver and the
// game would run where nobody can see it. Those drivers are only right when
// asked for by name (the tests do).
void SdlWindow::RequireDisplay()
{
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const bool invisible = driver.empty() || driver == "offscreen" || driver == "dummy";
    if (invisible && !(requested && driver == requested))
        throw DisplayError(NO_DISPLAY);
}

void SdlWindow::SetIcon(const std::filesystem::path& iconFile)
{
    std::error_code error;
    if (iconFile.empty() || !std::filesystem::exists(iconFile, error))
        return;
    if (SurfacePtr icon { IMG_Load(iconFile.c_str()) })
        SDL_SetWindowIcon(window, icon.get());
}

void SdlWindow::Show() { SDL_ShowWindow(window); }

void SdlWindow::ToggleFullscreen()
{
    const bool isFullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace engine
