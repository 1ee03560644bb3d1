#include "SdlPlatform.h"

#include "SdlAudio.h"
#include "SdlClock.h"
#include "SdlInput.h"
#include "SdlRenderer.h"
#include "SdlSystem.h"
#include "SdlWindow.h"
#include "engine/core/FolderFiles.h"
#include "engine/desktop/InstanceSocket.h"

namespace engine {

namespace {

// The software renderer is the default because it meets every target where
// the game is tested and often played, an X server without a GPU, where
// OpenGL is Mesa's llvmpipe on the CPU. Measured by bench_sdl in a 540 x 960
// window under Xvfb: a full table frame takes about 2 ms in both (OpenGL's
// llvmpipe threads slow to 12 ms on a busy machine, and its vsync holds a
// frame 16 ms), but OpenGL needs 136 to 206 ms from exec to a mapped window
// against 52 ms, and 111 MB of peak memory on the title screen against 33 MB.
// Over a bot match in the default window (489 x 870 on a 1280 x 1024 Xvfb)
// OpenGL took 31 to 34 % of a core and 127 MB at its peak, software 3.5 to
// 3.8 % and 51 MB. A still screen costs nothing in either. "--renderer
// opengl" still picks OpenGL.
constexpr RendererKind DEFAULT_RENDERER = RendererKind::Software;

RendererKind ChooseRenderer(const std::string& name)
{
    if (name.empty())
        return DEFAULT_RENDERER;
    if (name == "opengl")
        return RendererKind::OpenGl;
    if (name == "software")
        return RendererKind::Software;
    throw std::invalid_argument("unknown renderer \"" + name + "\" (choose opengl or software)");
}

} // namespace

// Built in the order the player sees it: the window, its renderer, then the
// window on screen; sound and the rest follow, so that opening the sound
// device does not delay the first picture.
struct SdlPlatform::Impl {
    explicit Impl(const SdlOptions& options)
        : files(options.resourceRoot)
        , kind(ChooseRenderer(options.renderer))
        , windowState(options.windowStateFile)
        , window(options.identity, options.windowWidth, options.windowHeight, kind == RendererKind::OpenGl,
              options.windowIcon.empty() ? nullptr : files.Open(options.windowIcon), windowState.Load())
        , renderer(window, kind, files, options.identity.systemFont)
        , input(Shown(window), renderer.ScreenWidth(), renderer.ScreenHeight(), [this] { OnWindowChanged(); })
        , system(options.language, options.identity)
        , clock(input, audio, renderer)
        , instanceSocket(options.instanceSocket, [this] { input.CallWindowForward(); })
    {
        if (!options.screenshotFile.empty())
            renderer.RequestScreenshot(options.screenshotFile, options.screenshotFrames, [this](bool written) {
                screenshotFailed = !written;
                input.RequestQuit();
            });
    }

    // The window is remembered as it was left, even if its last change
    // brought no event.
    ~Impl() { windowState.Save(window.Placement()); }

    static SdlWindow& Shown(SdlWindow& window)
    {
        window.Show();
        return window;
    }

    // While the player is away no frame runs, so the picture is put back
    // here; otherwise the next frame draws it.
    void OnWindowChanged()
    {
        renderer.Invalidate();
        if (input.IsAway())
            renderer.Redraw();
        window.NoteChange();
        windowState.Save(window.Placement());
    }

    FolderFiles files;
    RendererKind kind;
    WindowStateFile windowState;
    SdlWindow window;
    SdlRenderer renderer;
    SdlInput input;
    SdlAudio audio;
    SdlSystem system;
    SdlClock clock;
    InstanceSocket instanceSocket;
    bool screenshotFailed = false;
};

// The hints are read when the video and sound subsystems start. A card game
// played with the pointer leaves the screen saver to the desktop (SDL would
// hold it off for as long as the window is open), and wherever the desktop
// names the game, in the sound mixer or a list of programs, it says the
// game's name rather than SDL's "My SDL application".
SdlPlatform::SdlPlatform(const SdlOptions& options)
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, options.identity.name.c_str());
    impl = std::make_unique<Impl>(options);
}

// Every piece quits its own SDL subsystem; SDL_Quit then frees what SDL
// keeps for the whole process (hints, the X connection's leftovers).
SdlPlatform::~SdlPlatform()
{
    impl.reset();
    SDL_Quit();
}

FrameClock& SdlPlatform::Clock() { return impl->clock; }
InputSource& SdlPlatform::Input() { return impl->input; }
RenderBackend& SdlPlatform::Renderer() { return impl->renderer; }
AudioBackend& SdlPlatform::Audio() { return impl->audio; }
SystemServices& SdlPlatform::System() { return impl->system; }
const ResourceFiles& SdlPlatform::Files() const { return impl->files; }
int SdlPlatform::ScreenWidth() const { return impl->renderer.ScreenWidth(); }
int SdlPlatform::ScreenHeight() const { return impl->renderer.ScreenHeight(); }
std::string SdlPlatform::RendererName() const { return impl->renderer.Name(); }
bool SdlPlatform::ScreenshotFailed() const { return impl->screenshotFailed; }

} // namespace engine
