#include "SdlWindow.h"

#include "SdlHandles.h"
#include "SdlPlatform.h"
#include "SdlSurfaces.h"
#include "WindowFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

// Last: X11's macros (None, Bool) would break the headers above.
#include <SDL_syswm.h>

namespace engine {

namespace {

constexpr float DEFAULT_HEIGHT_SHARE = 0.85f;
constexpr int SMALLEST_SHARE = 4; // the smallest window: a quarter of the design size
constexpr const char* NO_DISPLAY = "no display found (DISPLAY is not set or the X server cannot be reached)";

SDL_Rect UsableBounds(int display)
{
    SDL_Rect usable { 0, 0, 576, 1024 };
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0)
        SDL_GetDisplayBounds(display, &usable);
    return usable;
}

} // namespace

SdlWindow::SdlWindow(const AppIdentity& identity, int width, int height, bool forOpenGl,
    std::unique_ptr<std::istream> icon, std::optional<WindowPlacement> remembered)
    : shape { identity.designWidth, identity.designHeight }
    , minimum { identity.designWidth / SMALLEST_SHARE, identity.designHeight / SMALLEST_SHARE }
{
    PassOverUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayError(NO_DISPLAY);
    try {
        RequireDisplay();
        const SDL_Rect place = OpeningPlace(width, height, remembered);
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (forOpenGl)
            flags |= SDL_WINDOW_OPENGL;
        const char* title = identity.name.c_str();
        window = SDL_CreateWindow(title, place.x, place.y, place.w, place.h, flags);
        if (!window && forOpenGl) // no OpenGL here: the renderer will draw in software
            window = SDL_CreateWindow(title, place.x, place.y, place.w, place.h, flags & ~SDL_WINDOW_OPENGL);
        if (!window)
            throw DisplayError(std::string("the window cannot be opened (") + SDL_GetError() + ")");
        // A window made smaller on purpose (the tests' 90 x 160) keeps its size.
        SDL_SetWindowMinimumSize(window, std::min(place.w, minimum.width), std::min(place.h, minimum.height));
        SDL_SetWindowMaximumSize(window, MAX_SIDE, MAX_SIDE);
    } catch (...) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    windowed = CurrentPlace();
    fullscreenOnShow = remembered && remembered->fullscreen && (width <= 0 || height <= 0);
    SetIcon(std::move(icon));
    // Added before the renderer's own watch, so this one runs first.
    SDL_AddEventWatch(HoldWithinMaximum, this);
}

SdlWindow::~SdlWindow()
{
    SDL_DelEventWatch(HoldWithinMaximum, this);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Wayland is found through WAYLAND_DISPLAY, a socket in XDG_RUNTIME_DIR
// unless it is a path of its own. Without either there is no Wayland to
// reach, yet libwayland would say "XDG_RUNTIME_DIR is invalid or not set"
// before the game could say that there is no display; so SDL is asked to
// try every other driver instead. A driver asked for by name is left alone.
void SdlWindow::PassOverUnreachableWayland()
{
    const auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    const char* waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    const bool ownPath = waylandDisplay && waylandDisplay[0] == '/';
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const bool runtimeValid = runtime && runtime[0] == '/';
    if (set("SDL_VIDEODRIVER") || set("WAYLAND_SOCKET") || ownPath || runtimeValid)
        return;
    std::string others;
    for (int driver = 0; driver < SDL_GetNumVideoDrivers(); ++driver) {
        const std::string name = SDL_GetVideoDriver(driver);
        if (name != "wayland")
            others += (others.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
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

// A size asked for (the tests') opens centred as it is; with none, the
// remembered window comes back where it was, all of it on a display.
SDL_Rect SdlWindow::OpeningPlace(int width, int height, const std::optional<WindowPlacement>& remembered) const
{
    SDL_Rect place { int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), width, height };
    if (width > 0 && height > 0)
        return place;
    if (!remembered) {
        place.h = int(std::lround(UsableBounds(0).h * DEFAULT_HEIGHT_SHARE));
        place.w = int(int64_t(place.h) * shape.width / shape.height);
        return place;
    }
    const SDL_Rect left { remembered->x, remembered->y, remembered->width, remembered->height };
    return WindowFit::Place(left, UsableAreas(), shape, minimum);
}

std::vector<SDL_Rect> SdlWindow::UsableAreas()
{
    std::vector<SDL_Rect> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display)
        areas.push_back(UsableBounds(display));
    return areas;
}

// The window's size as SDL has it is what the renderers draw at: it is put
// back within the maximum before the renderer's watch sees the change.
int SDLCALL SdlWindow::HoldWithinMaximum(void* self, SDL_Event* event)
{
    const auto* held = static_cast<const SdlWindow*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != held->Id()
        || (event->window.event != SDL_WINDOWEVENT_SIZE_CHANGED && event->window.event != SDL_WINDOWEVENT_RESIZED))
        return 0;
    int width = 0, height = 0;
    SDL_GetWindowSize(held->window, &width, &height);
    if (width > MAX_SIDE || height > MAX_SIDE)
        SDL_SetWindowSize(held->window, std::min(width, MAX_SIDE), std::min(height, MAX_SIDE));
    return 0;
}

void SdlWindow::SetIcon(std::unique_ptr<std::istream> icon)
{
    if (SurfacePtr picture = SdlSurfaces::Load(std::move(icon)))
        SDL_SetWindowIcon(window, picture.get());
}

// Full screen is set only now, after the renderer took the game's screen
// from the windowed size: a start in full screen shows what a start in the
// window and F11 would.
void SdlWindow::Show()
{
    if (fullscreenOnShow)
        SetFullscreen(true);
    fullscreenOnShow = false;
    SDL_ShowWindow(window);
}

bool SdlWindow::IsFullscreen() const
{
    return coveringDisplay || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

void SdlWindow::SetFullscreen(bool fullscreen)
{
    if (fullscreen == IsFullscreen())
        return;
    NoteChange();
    if (!coveringDisplay && HasWindowManager()) {
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
    }
    coveringDisplay = fullscreen;
    SDL_Rect display {};
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display);
    PutAt(fullscreen ? display : windowed);
}

void SdlWindow::ComeForward()
{
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

void SdlWindow::NoteChange()
{
    const Uint32 away = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    if (!coveringDisplay && (SDL_GetWindowFlags(window) & away) == 0)
        windowed = CurrentPlace();
}

WindowPlacement SdlWindow::Placement() const
{
    return { windowed.x, windowed.y, windowed.w, windowed.h, IsFullscreen() };
}

// SDL tells where the window's inside is, but a window manager puts a new
// window's frame at the place asked for; the place kept is the frame's, or
// the window would creep down by its title bar at every start.
SDL_Rect SdlWindow::CurrentPlace() const
{
    SDL_Rect place {};
    SDL_GetWindowPosition(window, &place.x, &place.y);
    SDL_GetWindowSize(window, &place.w, &place.h);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        place.x -= left;
        place.y -= top;
    }
    return place;
}

void SdlWindow::PutAt(const SDL_Rect& place)
{
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
}

// An X window manager owns the selection WM_S<screen> (ICCCM); one that
// does not will not do full screen either. Other systems always have one.
bool SdlWindow::HasWindowManager() const
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    const std::string selection = "WM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != 0;
}

} // namespace engine
