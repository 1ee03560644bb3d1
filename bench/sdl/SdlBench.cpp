// What the SDL platform costs under Xvfb: drawing a full table, the CPU of an
// idle title screen, the time from exec to a mapped window and the peak
// memory of the title screen, for each renderer. Run it as it is (it starts
// its own Xvfb when DISPLAY is not set); pass `--game PATH` to measure the
// real game binary's title screen as well.

#include "engine/sdl/SdlPlatform.h"

#include "tests/engine/sdl/SdlDrawItems.h"
#include "tests/engine/sdl/XvfbServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Last: X11's macros would break the headers above. Xlib is opened at run
// time, so the benchmark needs no link dependency of its own.
#include <X11/Xlib.h>

using namespace engine;

namespace {

constexpr int WINDOW_WIDTH = 540;
constexpr int WINDOW_HEIGHT = 960;
constexpr double IDLE_SECONDS = 10.0;
constexpr int STARTUP_RUNS = 10;
constexpr int MAP_POLL_MILLISECONDS = 50;
constexpr int MAX_MAP_POLLS = 200; // ten seconds for a window to appear

std::filesystem::path Resources() { return VELLIX_RESOURCE_DIR; }
std::string gameBinary;

// Every card of the deck on the table, ten of them tinted (darkened or half
// transparent as while held or dealt), and ten labels.
DrawList FullTable()
{
    DrawList frame;
    frame.items.push_back(PictureItem("Textures/Table", { 0, 0 }, { 1080, 1920 }));
    const char suits[] = { 's', 'c', 'h', 'd' };
    for (int i = 0; i < 52; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Trumps/%c%02d", suits[i / 13], i % 13 + 1);
        const Vec2 at { -450.0f + (i % 8) * 128.0f, 780.0f - (i / 8) * 230.0f };
        const Color tint = i % 5 == 0 ? Color { 0.6f, 0.6f, 0.6f, 1.0f } : Color {};
        frame.items.push_back(PictureItem(name, at, { 140, 200 }, i % 10 == 5 ? Color { 1, 1, 1, 0.5f } : tint));
    }
    const char* texts[] = { "Vellix", "記録を見る", "You win!", "12", "連勝 3", "Records", "ヘルプ", "Settings",
        "相手の速さ", "Tap the stock to draw a card" };
    for (int i = 0; i < 10; ++i)
        frame.items.push_back(LabelItem(texts[i], { 0, 880.0f - i * 190.0f }, { 900, 120 }, 56));
    return frame;
}

DrawList TitleScreen()
{
    DrawList frame;
    frame.items.push_back(PictureItem("Textures/Title/Bg_jp", { 0, 0 }, { 1080, 1920 }));
    const char* buttons[] = { "スタート", "記録", "ヘルプ", "設定" };
    for (int i = 0; i < 4; ++i) {
        frame.items.push_back(PictureItem("Textures/UI/Button", { 0, -200.0f - i * 190.0f }, { 560, 150 }));
        frame.items.push_back(LabelItem(buttons[i], { 0, -200.0f - i * 190.0f }, { 520, 120 }, 64, { 0, 0, 0, 1 }));
    }
    frame.items.push_back(LabelItem("Vellix", { 0, 500 }, { 1000, 240 }, 180));
    frame.items.push_back(LabelItem("Ver 1.0.0", { 380, -920 }, { 300, 60 }, 36));
    return frame;
}

SdlOptions Options(const std::string& renderer)
{
    SdlOptions options;
    options.resourceRoot = Resources();
    options.renderer = renderer;
    options.windowWidth = WINDOW_WIDTH;
    options.windowHeight = WINDOW_HEIGHT;
    return options;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One frame of the full table, drawn every time: a card moves by a unit
// between frames, so no frame is skipped as unchanged.
void FullTableFrame(benchmark::State& state, const std::string& renderer)
{
    SdlPlatform platform(Options(renderer));
    DrawList frame = FullTable();
    platform.Renderer().Present(frame); // decode and cache once, as the first frame of a match does
    std::vector<double> milliseconds;
    for (auto _ : state) {
        frame.items[1].center.x += milliseconds.size() % 2 ? 1.0f : -1.0f;
        const auto start = std::chrono::steady_clock::now();
        platform.Renderer().Present(frame);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        milliseconds.push_back(took.count());
        state.SetIterationTime(took.count() / 1000.0);
        platform.Input().Poll();
    }
    state.counters["median_ms"] = Median(milliseconds);
    state.SetLabel(platform.RendererName());
}

// --- child processes: a title screen that runs until it is stopped ---------

// The picture never changes and the scene is still, as on the game's idle
// title.
int RunTitleScreen(const std::string& renderer)
{
    SdlPlatform platform(Options(renderer));
    const DrawList frame = TitleScreen();
    while (!platform.Input().QuitRequested()) {
        platform.Clock().Advance();
        platform.Input().Poll();
        platform.Renderer().Present(frame);
        platform.Clock().Pace(60, Stillness::Still);
    }
    return 0;
}

// Xlib, opened by hand: a listener for the first window mapped on the server.
struct XFunctions {
    void* library = dlopen("libX11.so.6", RTLD_NOW);
    template <class F> F Get(const char* name) { return reinterpret_cast<F>(library ? dlsym(library, name) : nullptr); }
    decltype(&XOpenDisplay) open = Get<decltype(&XOpenDisplay)>("XOpenDisplay");
    decltype(&XCloseDisplay) close = Get<decltype(&XCloseDisplay)>("XCloseDisplay");
    decltype(&XDefaultRootWindow) root = Get<decltype(&XDefaultRootWindow)>("XDefaultRootWindow");
    decltype(&XSelectInput) select = Get<decltype(&XSelectInput)>("XSelectInput");
    decltype(&XSync) sync = Get<decltype(&XSync)>("XSync");
    decltype(&XPending) pending = Get<decltype(&XPending)>("XPending");
    decltype(&XNextEvent) next = Get<decltype(&XNextEvent)>("XNextEvent");
    decltype(&XConnectionNumber) connection = Get<decltype(&XConnectionNumber)>("XConnectionNumber");
    bool IsValid() const { return open && close && root && select && sync && pending && next && connection; }
};

struct ChildFigures {
    double mappedMilliseconds = -1;
    double cpuPercent = -1;
    long peakKilobytes = -1;
};

pid_t Spawn(const std::vector<std::string>& command)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& a : command)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

long StatusField(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

double CpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string skip;
    for (int i = 0; i < 11; ++i)
        fields >> skip;
    long user = 0, system = 0;
    fields >> user >> system;
    return double(user + system) / sysconf(_SC_CLK_TCK);
}

// Starts `command`, waits for its window to be mapped, then (when
// `idleSeconds` > 0) lets it idle that long and reads its CPU time and peak
// memory before stopping it.
ChildFigures MeasureChild(const std::vector<std::string>& command, double idleSeconds)
{
    ChildFigures figures;
    XFunctions x;
    Display* display = x.IsValid() ? x.open(nullptr) : nullptr;
    if (!display)
        return figures;
    x.select(display, x.root(display), SubstructureNotifyMask);
    x.sync(display, False);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = Spawn(command);
    pollfd wait { x.connection(display), POLLIN, 0 };
    bool exited = false;
    for (int polls = 0; figures.mappedMilliseconds < 0 && !exited && polls < MAX_MAP_POLLS; ++polls) {
        if (poll(&wait, 1, MAP_POLL_MILLISECONDS) > 0) {
            while (x.pending(display)) {
                XEvent event;
                x.next(display, &event);
                if (event.type == MapNotify && figures.mappedMilliseconds < 0)
                    figures.mappedMilliseconds
                        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            }
        }
        exited = waitpid(child, nullptr, WNOHANG) == child;
    }
    if (exited) {
        std::fprintf(stderr, "bench_sdl: %s ended before its window was mapped\n", command[0].c_str());
        x.close(display);
        return figures;
    }
    x.close(display);
    if (idleSeconds > 0) {
        usleep(useconds_t(1e6)); // settle: the first frames decode and cache
        const double cpuBefore = CpuSeconds(child);
        usleep(useconds_t(idleSeconds * 1e6));
        figures.cpuPercent = (CpuSeconds(child) - cpuBefore) / idleSeconds * 100.0;
        figures.peakKilobytes = StatusField(child, "VmHWM");
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return figures;
}

std::vector<std::string> TitleCommand(const std::string& renderer)
{
    if (!gameBinary.empty()) {
        std::vector<std::string> command { gameBinary, "--no-ads", "--data-dir", "/tmp/vellix-bench-data" };
        if (!renderer.empty())
            command.insert(command.end(), { "--renderer", renderer });
        return command;
    }
    return { "/proc/self/exe", "--title-screen", renderer.empty() ? "default" : renderer };
}

void StartUp(benchmark::State& state, const std::string& renderer)
{
    std::vector<double> milliseconds;
    for (auto _ : state)
        for (int i = 0; i < STARTUP_RUNS; ++i)
            milliseconds.push_back(MeasureChild(TitleCommand(renderer), 0).mappedMilliseconds);
    state.counters["median_ms"] = Median(milliseconds);
}

void IdleTitleScreen(benchmark::State& state, const std::string& renderer)
{
    ChildFigures figures;
    for (auto _ : state)
        figures = MeasureChild(TitleCommand(renderer), IDLE_SECONDS);
    state.counters["cpu_percent"] = figures.cpuPercent;
    state.counters["VmHWM_MB"] = figures.peakKilobytes / 1024.0;
}

BENCHMARK_CAPTURE(FullTableFrame, default, std::string())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(FullTableFrame, software, std::string("software"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(FullTableFrame, opengl, std::string("opengl"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(StartUp, default, std::string())->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, software, std::string("software"))->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, opengl, std::string("opengl"))->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleTitleScreen, default, std::string())->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleTitleScreen, software, std::string("software"))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(IdleTitleScreen, opengl, std::string("opengl"))->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--title-screen") == 0)
        return RunTitleScreen(std::strcmp(argv[2], "default") == 0 ? "" : argv[2]);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--game") == 0) {
            gameBinary = argv[i + 1];
            // The game remembers its window; the bench's runs are not the player's.
            setenv("XDG_CONFIG_HOME", "/tmp/vellix-bench-config", 1);
            std::memmove(argv + i, argv + i + 2, sizeof(char*) * (argc - i - 1));
            argc -= 2;
            break;
        }
    if (!std::filesystem::exists(Resources() / "Trumps" / "s01.png")) {
        std::fprintf(
            stderr, "bench_sdl: no pictures in %s (build the vellix_resources target first)\n", Resources().c_str());
        return 1;
    }
    std::optional<XvfbServer> server;
    if (!std::getenv("DISPLAY")) {
        server.emplace();
        if (!server->IsRunning()) {
            std::fprintf(stderr, "bench_sdl: no DISPLAY and Xvfb did not start\n");
            return 1;
        }
        setenv("DISPLAY", server->Display().c_str(), 1);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
