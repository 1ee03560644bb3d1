// The vellix executable: reads the command line, opens the store and the SDL
// platform, and runs the game's session on them, one frame a turn of its
// loop, until the game or the window asks to quit. Everything else lives in
// the game and engine libraries. Standard
// output carries only the game's own "#####" console lines (and --help and
// --version); every diagnostic goes to standard error.

#include "GameIdentity.h"
#include "GameLanguages.h"
#include "SelfPlay/SelfPlayRun.h"
#include "Session/GameSession.h"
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

// Kept apart from 1, the status of a game that stopped or a run whose checks failed, so a script
// can tell a mistyped command line from a failed run.
constexpr int EXIT_USAGE = 2;

// Usage() replaces the @LANGUAGES@ mark, which has to stay in the text: without it find() returns
// npos and replace() throws std::out_of_range. The 60 under --frames is typed by hand and has to
// follow DEFAULT_SCREENSHOT_FRAMES.
constexpr const char* USAGE = R"(Usage: vellix [OPTION]...
Vellix, a real-time card game against one computer opponent.
A value follows its option as the next word or after '=' (--lang=en).

  --help                      show this help and exit
  --version                   show the version and exit
  --data-dir DIR              keep the options and statistics in DIR
                              (default: $XDG_DATA_HOME/vellix, else ~/.local/share/vellix)
  --lang CODE                 the texts in the language CODE@LANGUAGES@
                              (default: the first of the system's languages it speaks)
  --no-ads                    run without the advert network
  --debug                     show the match's debug panel
  --seed N                    seed the random generator with N (default: from entropy)
  --screenshot FILE           write a PNG picture of the window to FILE, then quit
  --frames N                  take the screenshot after N frames (default 60)
  --renderer opengl|software  pick the renderer (default: software, which needs
                              far less memory and CPU than OpenGL without a GPU)
  --autoplay N                the self-play bot plays N matches with the pointer,
                              the table checked before every frame; writes a line
                              per match, each problem and a total to standard
                              error, then quits (exit status 1 if a check failed)
  --                          end the options
)";

constexpr int DEFAULT_SCREENSHOT_FRAMES = 60;
constexpr std::string_view LANGUAGES_MARK = "@LANGUAGES@";
constexpr const char* UNUSABLE_RESOURCE = "a game resource cannot be used: ";

// What the options said, before defaults are filled in. An empty path or renderer, an unset
// optional and an autoplay of 0 all mean that the option was not given; Run and main decide what
// happens then.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool noAds = false;
    bool debug = false;
    std::filesystem::path dataDir;
    std::optional<std::string> language; // checked once the game's languages are read
    // Optional because 0 is a seed the player may ask for, so no number is left over to mean "none
    // given".
    std::optional<uint64_t> seed;
    std::filesystem::path screenshot;
    std::optional<int> frames;
    std::string renderer;
    int autoplay = 0;
};

using engine::BadOption;
using engine::OptionScanner;
using Takes = OptionScanner::Takes;

// An empty path stands for an absent option in CommandLine, so "--data-dir=" would quietly select
// the default folder if it were let through.
std::filesystem::path NonEmpty(std::string_view option, std::string_view text)
{
    if (text.empty())
        throw BadOption(std::string(option) + " needs a path, not an empty word");
    return std::filesystem::path(text);
}

CommandLine ParseCommandLine(int argc, char** argv)
{
    // argv[0] is the program's own name, so the scan starts one word later. A new option needs an
    // entry in this table and a branch in the loop below.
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
            line.language = value;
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
    // Tested after the loop so that the order of the options does not matter: "--frames 5
    // --screenshot a.png" is as good as the reverse. Run relies on this rule when it works out the
    // frame count.
    if (line.frames && line.screenshot.empty())
        throw BadOption("--frames counts the frames before a screenshot, so it needs --screenshot FILE");
    return line;
}

// Asks the kernel's link for the running program, which does not depend on the current directory.
// Where the link cannot be read, argv[0] is made absolute against the current directory instead.
// Both calls take an error code, so a failed lookup does not throw a filesystem_error.
std::filesystem::path ExecutablePath(const char* argv0)
{
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argv0, error) : path;
}

// The size is read from the platform, so the platform has to be built before the session that
// receives these options.
engine::ApplicationOptions ScreenOptions(const engine::SdlPlatform& platform)
{
    engine::ApplicationOptions options;
    options.screenWidth = platform.ScreenWidth();
    options.screenHeight = platform.ScreenHeight();
    return options;
}

// The help names the languages of the resource tree, where it can be read.
std::string Usage(const std::filesystem::path& resourceRoot)
{
    std::string usage = USAGE;
    // Stays empty when the languages cannot be read; the mark then vanishes and the line ends at
    // CODE, so --help still prints with a broken resource tree.
    std::string languages;
    try {
        languages = ": "
            + OptionScanner::Alternatives(GameLanguages::Read(GameLanguages::FolderReader(resourceRoot)).Codes());
    } catch (const engine::TemplateError&) {
    }
    return usage.replace(usage.find(LANGUAGES_MARK), LANGUAGES_MARK.size(), languages);
}

// The language of the game's own dialogs, as the game will choose it: the
// one --lang names, else the first of the locale's that the game speaks.
// Throws BadOption for a --lang the game does not speak.
const SpokenLanguage& DialogLanguage(const GameLanguages& languages, const CommandLine& line)
{
    // The result is a reference obtained through `languages`, so that object has to outlive its
    // use; main keeps it until it returns.
    return line.language ? languages.Named("--lang", *line.language)
                         : languages.Pick(engine::PosixLocale::Preferences());
}

// Started from the desktop's menu, the player reads nothing on standard
// error: what stops the game is said in a dialog too, after the `lead` of
// its language (none when the languages themselves cannot be read).
int Stopped(const engine::AppIdentity& identity, const std::string& lead, const std::string& reason)
{
    // Written before the dialog is shown, so the reason is already on standard error while the
    // dialog is up or if it cannot be shown.
    std::cerr << engine::Diagnostics::Prefix() << reason << '\n';
    engine::SdlMessageBox::Show(identity.name, engine::SdlMessageBox::StoppedText(lead, reason));
    return 1;
}

// Builds the parts in the order in which they depend on each other and plays until the session
// ends. The locals are destroyed in reverse, so the session goes before the bot, platform and
// store it was given. Exceptions pass through to main, which turns them into messages and an exit
// status.
int Run(const CommandLine& line, const engine::AppIdentity& identity, const std::filesystem::path& resourceRoot,
    const std::filesystem::path& dataDir)
{
    // Opened before the platform, so a store that is already locked ends the start before a
    // platform is built.
    engine::FileKeyValueStore store(dataDir, identity);

    engine::SdlOptions sdlOptions;
    sdlOptions.identity = identity;
    sdlOptions.resourceRoot = resourceRoot;
    sdlOptions.windowIcon = GameIdentity::WINDOW_ICON;
    sdlOptions.renderer = line.renderer;
    sdlOptions.language = line.language;
    sdlOptions.screenshotFile = line.screenshot;
    // Without a screenshot the count is 0; with --screenshot alone it is 60; with --frames 5 as
    // well it is 5.
    sdlOptions.screenshotFrames = line.frames.value_or(line.screenshot.empty() ? 0 : DEFAULT_SCREENSHOT_FRAMES);
    sdlOptions.windowStateFile = engine::WindowStateFile::DefaultFile(identity);
    // main builds the same path from the same folder and identity when it knocks on a running
    // game. The two calls have to agree, or a second start would knock where nobody listens.
    sdlOptions.instanceSocket = engine::InstanceSocket::In(dataDir, identity);
    engine::SdlPlatform platform(sdlOptions);

    // Declared before the session, which keeps a plain pointer to it, and left empty when a person
    // plays.
    std::optional<SelfPlayRun> selfPlay;
    if (line.autoplay > 0) {
        const std::string prefix = engine::Diagnostics::Prefix();
        // With --seed 7 both the bot and the session receive 7. Without it the bot draws a seed of
        // its own here, while the session is handed the unset option.
        selfPlay.emplace(SelfPlayBot::Options { line.seed.value_or(std::random_device {}()), line.autoplay },
            SelfPlayRun::Report { { std::cerr, prefix }, { std::cerr, prefix } });
    }
    GameSession session(engine::Platform { platform.Clock(), platform.Input(), platform.Renderer(), platform.Audio(),
                            platform.System(), store, platform.Files() },
        ScreenOptions(platform), { { line.seed, line.noAds, line.debug }, selfPlay ? &*selfPlay : nullptr, {} });
    session.Start();
    // The body is empty because Frame() does the whole turn and returns false when the game is to
    // end.
    while (session.Frame()) { }
    if (selfPlay)
        selfPlay->ReportTotal();
    // The || binds tighter than the ?:, so either a failed screenshot or a problem found by
    // self-play gives status 1.
    return platform.ScreenshotFailed() || (selfPlay && selfPlay->Problems() > 0) ? 1 : 0;
}

} // namespace

// Settles the cheap questions first: the command line, then --help and --version, then the
// languages, and only then the game. --help wins when both it and --version are given, and neither
// needs languages that can be read.
int main(int argc, char** argv)
{
    const engine::AppIdentity identity = GameIdentity::Get();
    // Comes before the first use of Prefix(), which starts the diagnostic lines.
    engine::Diagnostics::SetProgram(identity.shortName);
    CommandLine line;
    try {
        line = ParseCommandLine(argc, argv);
    } catch (const BadOption& error) {
        std::cerr << OptionScanner::Complaint(identity.shortName, error);
        return EXIT_USAGE;
    }
    // Needed ahead of --help, whose text lists the languages found in this folder.
    const std::filesystem::path resourceRoot = engine::ResourceFolder::Locate(ExecutablePath(argv[0]), identity);
    if (line.help) {
        std::cout << Usage(resourceRoot);
        return 0;
    }
    if (line.version) {
        std::cout << identity.shortName << ' ' << identity.version << '\n';
        return 0;
    }

    std::optional<GameLanguages> languages;
    try {
        languages = GameLanguages::Read(GameLanguages::FolderReader(resourceRoot));
    } catch (const engine::TemplateError& error) {
        return Stopped(identity, "", UNUSABLE_RESOURCE + std::string(error.what()));
    }
    // A pointer because a reference could not be set inside the try and used after it. It is set
    // whenever the second try is reached, since the handler in between returns.
    const SpokenLanguage* language = nullptr;
    try {
        // A bad --lang is caught here, before the store or a window is opened, and counts as a
        // usage error with status 2.
        language = &DialogLanguage(*languages, line);
    } catch (const BadOption& error) {
        std::cerr << OptionScanner::Complaint(identity.shortName, error);
        return EXIT_USAGE;
    }
    // Lives outside the try because the handler for a locked store needs the folder that was
    // really used, including the default filled in below.
    std::filesystem::path dataDir = line.dataDir;
    try {
        if (dataDir.empty())
            dataDir = engine::FileKeyValueStore::DefaultDirectory(identity);
        // The handlers below are tried in order, so the one for std::exception has to stay last or
        // it would take the more specific errors derived from it.
        return Run(line, identity, resourceRoot, dataDir);
    } catch (const engine::StoreLockedError& error) {
        // Started again: the game that runs comes to the front, and the
        // player is told why no second one opens.
        std::cerr << engine::Diagnostics::Prefix() << error.what() << '\n';
        engine::InstanceSocket::Knock(engine::InstanceSocket::In(dataDir, identity));
        engine::SdlMessageBox::Show(identity.name, language->alreadyRunning);
        return 1;
    } catch (const engine::TemplateError& error) {
        return Stopped(identity, language->stopped, UNUSABLE_RESOURCE + std::string(error.what()));
    } catch (const std::exception& error) {
        return Stopped(identity, language->stopped, error.what());
    }
}
