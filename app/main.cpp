// The vellix executable: reads the command line, opens the store and the SDL
// platform, and runs the first scene until the game or the window asks to
// quit. Everything else lives in the game and engine libraries. Standard
// output carries only the game's own "#####" console lines (and --help and
// --version); every diagnostic goes to standard error.

#include "GameComponents.h"
#include "GameIdentity.h"
#include "GameStart.h"
#include "SelfPlayBot.h"
#include "SelfPlayInput.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/OptionScanner.h"
#include "engine/core/TemplateError.h"
#include "engine/desktop/FileKeyValueStore.h"
#include "engine/desktop/InstanceSocket.h"
#include "engine/desktop/ResourceFolder.h"
#include "engine/desktop/WindowStateFile.h"
#include "engine/sdl/PosixLocale.h"
#include "engine/sdl/SdlMessageBox.h"
#include "engine/sdl/SdlPlatform.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int EXIT_USAGE = 2;

constexpr const char* USAGE = R"(Usage: vellix [OPTION]...
Vellix, a real-time card game against one computer opponent.
A value follows its option as the next word or after '=' (--lang=en).

  --help                      show this help and exit
  --version                   show the version and exit
  --data-dir DIR              keep the options and statistics in DIR
                              (default: $XDG_DATA_HOME/vellix, else ~/.local/share/vellix)
  --lang ja|en                Japanese or English texts (default: the system language)
  --no-ads                    run without the advert network
  --debug                     show the match's debug panel
  --seed N                    seed the random generator with N (default: from entropy)
  --screenshot FILE           write a PNG picture of the window to FILE, then quit
  --frames N                  take the screenshot after N frames (default 60)
  --renderer opengl|software  pick the renderer (default: software, which needs
                              far less memory and CPU than OpenGL without a GPU)
  --autoplay N                the self-play bot plays N matches with the pointer,
                              writes a line per match to standard error, then quits
  --                          end the options
)";

constexpr int DEFAULT_SCREENSHOT_FRAMES = 60;

struct CommandLine {
    bool help = false;
    bool version = false;
    bool noAds = false;
    bool debug = false;
    std::filesystem::path dataDir;
    std::optional<std::string> language;
    std::optional<uint64_t> seed;
    std::filesystem::path screenshot;
    std::optional<int> frames;
    std::string renderer;
    int autoplay = 0;
};

using engine::BadOption;
using engine::OptionScanner;
using Takes = OptionScanner::Takes;

std::filesystem::path NonEmpty(std::string_view option, std::string_view text)
{
    if (text.empty())
        throw BadOption(std::string(option) + " needs a path, not an empty word");
    return std::filesystem::path(text);
}

CommandLine ParseCommandLine(int argc, char** argv)
{
    OptionScanner scanner(std::vector<std::string>(argv + 1, argv + argc),
        { { "--help", Takes::Nothing }, { "--version", Takes::Nothing }, { "--no-ads", Takes::Nothing },
            { "--debug", Takes::Nothing }, { "--data-dir", Takes::Value }, { "--lang", Takes::Value },
            { "--seed", Takes::Value }, { "--screenshot", Takes::Value }, { "--frames", Takes::Value },
            { "--renderer", Takes::Value }, { "--autoplay", Takes::Value } });
    CommandLine line;
    while (const auto found = scanner.Next()) {
        const std::string_view option = found->name;
        const std::string& value = found->value;
        if (option == "--help")
            line.help = true;
        else if (option == "--version")
            line.version = true;
        else if (option == "--no-ads")
            line.noAds = true;
        else if (option == "--debug")
            line.debug = true;
        else if (option == "--data-dir")
            line.dataDir = NonEmpty(option, value);
        else if (option == "--lang")
            line.language = OptionScanner::OneOf(option, value, { "ja", "en" });
        else if (option == "--seed")
            line.seed = OptionScanner::WholeNumber<uint64_t>(option, value, 0);
        else if (option == "--screenshot")
            line.screenshot = NonEmpty(option, value);
        else if (option == "--frames")
            line.frames = OptionScanner::WholeNumber<int>(option, value, 1);
        else if (option == "--renderer")
            line.renderer = OptionScanner::OneOf(option, value, { "opengl", "software" });
        else if (option == "--autoplay")
            line.autoplay = OptionScanner::WholeNumber<int>(option, value, 1);
    }
    if (line.frames && line.screenshot.empty())
        throw BadOption("--frames counts the frames before a screenshot, so it needs --screenshot FILE");
    return line;
}

std::filesystem::path ExecutablePath(const char* argv0)
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argv0, error) : path;
}

engine::ApplicationOptions MakeOptions(const CommandLine& line, const engine::SdlPlatform& platform)
{
    engine::ApplicationOptions options;
    GameStart { line.seed, line.noAds, line.debug }.ApplyTo(options);
    options.screenWidth = platform.ScreenWidth();
    options.screenHeight = platform.ScreenHeight();
    return options;
}

int Run(const CommandLine& line, const engine::AppIdentity& identity, const std::filesystem::path& dataDir,
    const char* argv0)
{
    engine::FileKeyValueStore store(dataDir, identity);

    engine::SdlOptions sdlOptions;
    sdlOptions.identity = identity;
    sdlOptions.resourceRoot = engine::ResourceFolder::Locate(ExecutablePath(argv0), identity);
    sdlOptions.windowIcon = GameIdentity::WINDOW_ICON;
    sdlOptions.renderer = line.renderer;
    sdlOptions.language = line.language;
    sdlOptions.screenshotFile = line.screenshot;
    sdlOptions.screenshotFrames = line.frames.value_or(line.screenshot.empty() ? 0 : DEFAULT_SCREENSHOT_FRAMES);
    sdlOptions.windowStateFile = engine::WindowStateFile::DefaultFile(identity);
    sdlOptions.instanceSocket = engine::InstanceSocket::In(dataDir, identity);
    engine::SdlPlatform platform(sdlOptions);

    // Under --autoplay the bot's hand replaces the mouse; the window's own
    // events (closing it, above all) still come through.
    SelfPlayBot bot({ line.seed.value_or(std::random_device {}()), line.autoplay });
    bot.onMatch = [](const SelfPlayBot::MatchSummary& match) {
        std::cerr << engine::Diagnostics::Prefix() << match.Line() << '\n';
    };
    SelfPlayInput botInput(platform.Input(), bot);
    engine::InputSource& input = line.autoplay > 0 ? botInput : platform.Input();

    engine::ComponentRegistry registry;
    RegisterGameComponents(registry);
    engine::Application app(engine::Platform { platform.Clock(), input, platform.Renderer(), platform.Audio(),
                                platform.System(), store, platform.Files() },
        registry, MakeOptions(line, platform));
    app.Start();
    while (app.RunFrame()) { }
    return platform.ScreenshotFailed() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const engine::AppIdentity identity = GameIdentity::Get();
    engine::Diagnostics::SetProgram(identity.shortName);
    CommandLine line;
    try {
        line = ParseCommandLine(argc, argv);
    } catch (const BadOption& error) {
        std::cerr << OptionScanner::Complaint(identity.shortName, error);
        return EXIT_USAGE;
    }
    if (line.help) {
        std::cout << USAGE;
        return 0;
    }
    if (line.version) {
        std::cout << identity.shortName << ' ' << identity.version << '\n';
        return 0;
    }

    // Started from the desktop's menu, the player reads nothing on standard
    // error: what stops the game is said in a dialog too, in its language.
    const std::string language = line.language.value_or(engine::PosixLocale::Language());
    auto stopped = [&](const std::string& reason) {
        std::cerr << engine::Diagnostics::Prefix() << reason << '\n';
        engine::SdlMessageBox::ShowStopped(identity.name, language, reason);
        return 1;
    };
    std::filesystem::path dataDir = line.dataDir;
    try {
        if (dataDir.empty())
            dataDir = engine::FileKeyValueStore::DefaultDirectory(identity);
        return Run(line, identity, dataDir, argv[0]);
    } catch (const engine::StoreLockedError& error) {
        // Started again: the game that runs comes to the front, and the
        // player is told why no second one opens.
        std::cerr << engine::Diagnostics::Prefix() << error.what() << '\n';
        engine::InstanceSocket::Knock(engine::InstanceSocket::In(dataDir, identity));
        engine::SdlMessageBox::ShowAlreadyRunning(identity.name, language);
        return 1;
    } catch (const engine::TemplateError& error) {
        return stopped(std::string("a game resource cannot be used: ") + error.what());
    } catch (const std::exception& error) {
        return stopped(error.what());
    }
}
