/*
 * Turns the argument list into runner options in two steps. Parse fills a SimCommandLine from the
 * options without looking at the resource tree, and keeps the language aside unchecked.
 * UseLanguage, called once the spoken languages are known, checks it and hands it to the run. A
 * value refused on the way leaves as a BadOption, so the caller of Parse gets a whole result or
 * none.
 */
#include "SimCommandLine.h"

#include "GameIdentity.h"

namespace {

using engine::OptionScanner;
using Takes = OptionScanner::Takes;

// The largest width or height accepted, itself included.
constexpr int MAX_SCREEN_PIXELS = 16384;

// Splits at the first 'x': for "1080x1920" that is position 4, so the halves are "1080" and
// "1920". Both must parse and lie from 1 to MAX_SCREEN_PIXELS.
void ParseScreen(const std::string& text, engine::HeadlessOptions& run)
{
    // The test for a missing 'x' has to come first: npos + 1 wraps to 0, so without it "500" would
    // be read whole twice and pass as 500 by 500.
    const size_t x = text.find('x');
    int width = 0;
    int height = 0;
    if (x == std::string::npos || !OptionScanner::ParseWhole(std::string_view(text).substr(0, x), width)
        || !OptionScanner::ParseWhole(std::string_view(text).substr(x + 1), height) || width <= 0 || height <= 0
        || width > MAX_SCREEN_PIXELS || height > MAX_SCREEN_PIXELS)
        throw BadOption("--screen wants WIDTHxHEIGHT in pixels (1 to " + std::to_string(MAX_SCREEN_PIXELS)
            + " each), not '" + text + "'");
    // Written only after both halves passed, so a refused text leaves the run's screen size
    // untouched.
    run.screenWidth = width;
    run.screenHeight = height;
}

} // namespace

SimCommandLine SimCommandLine::Parse(const std::vector<std::string>& arguments)
{
    SimCommandLine line;
    engine::HeadlessOptions& run = line.runner.run;
    const engine::AppIdentity identity = GameIdentity::Get();
    run.version = identity.version;
    run.identifier = identity.identifier;

    // The names here and the branches below belong together: a name added to this table alone
    // would match no branch and be dropped without a word.
    OptionScanner scanner(arguments,
        { { "--help", Takes::Nothing }, { "-h", Takes::Nothing }, { "--seed", Takes::Value },
            { "--data-dir", Takes::Value }, { "--lang", Takes::Value }, { "--screen", Takes::Value },
            { "--no-ads", Takes::Nothing }, { "--debug", Takes::Nothing }, { "--autoplay", Takes::Value },
            { "--script", Takes::Value } });
    while (const auto found = scanner.Next()) {
        const std::string_view option = found->name;
        const std::string& value = found->value;
        if (option == "--help" || option == "-h") {
            // The loop goes on after this, so a bad value later on the line still throws instead
            // of showing the help.
            line.help = true;
        } else if (option == "--seed") {
            run.seed = OptionScanner::WholeNumber<uint64_t>(option, value, 0);
        } else if (option == "--data-dir") {
            line.runner.dataDirectory = value;
            // An empty directory is the runner's sign for a store in memory, so letting it through
            // would quietly keep no save at all.
            if (line.runner.dataDirectory.empty())
                throw BadOption("--data-dir wants a directory");
        } else if (option == "--lang") {
            // Only stored here, since the languages to check it against come from a resource tree
            // that main locates after parsing.
            line.language = value;
        } else if (option == "--screen") {
            ParseScreen(value, run);
        } else if (option == "--no-ads") {
            line.runner.session.start.noAds = true;
        } else if (option == "--debug") {
            line.runner.session.start.debug = true;
        } else if (option == "--autoplay") {
            // Zero, the default, means no self-play: main takes that path only for a count above
            // 0, and then never opens a script.
            line.autoplayMatches = OptionScanner::WholeNumber<int>(option, value, 1);
        } else if (option == "--script") {
            line.scriptPath = value;
            if (line.scriptPath.empty())
                throw BadOption("--script wants a file, or - for standard input");
        }
    }
    return line;
}

void SimCommandLine::UseLanguage(const std::vector<std::string>& spoken)
{
    // Without --lang the run's list of languages stays as it was; with it, the list is replaced by
    // that one entry.
    if (language)
        runner.run.languages = { OptionScanner::OneOf("--lang", *language, spoken) };
}

std::string SimCommandLine::Usage()
{
    // The raw string is printed as it stands, line breaks and indentation included. Its 10 drag
    // frames and 36000 `until` frames are typed by hand, so they must change along with
    // DEFAULT_DRAG_STEPS and DEFAULT_UNTIL_FRAMES in ScriptRunner.
    return R"(usage: vellix-sim [OPTIONS]
Runs the game's first scene without a window and carries out a script, one
command a line, from --script FILE or standard input. A value follows its
option as the next word or after '=' (--seed=7).

options:
  --seed N        seed of the random generator (default 1)
  --data-dir DIR  keep the store in DIR/save.json (default: in memory)
  --lang CODE     the system's language as the game sees it, one the game
                  speaks (default en)
  --screen WxH    the screen in pixels (default 1080x1920)
  --no-ads        leave the advert SDK's node out of the scene
  --debug         start with the application controller's debug flag set
  --script FILE   read the script from FILE (- for standard input)
  --autoplay N    no script: the bot plays N matches in a row, printing one
                  JSON line per match and a total, checking the table after
                  every frame; exit status 1 if a check failed
  --help          print this text

commands (points are world points; # starts a comment):
  frames N                            advance N frames
  wait S                              advance S seconds of game time
  pointer X Y                         move the pointer
  down | up                           press / release in the next frame
  tap X Y                             move, press for one frame, release
  drag X1 Y1 X2 Y2 [N]                press, move over N frames (10), release
  click PATH                          tap the centre of the active node at PATH
  back [N]                            hold the back key for N frames (1)
  key NAME                            press a key in the next frame (tab, enter,
                                      space, left, right, up, down, z, x;
                                      shift+NAME with Shift held)
  autoplay on|off                     let the bot play the human's side
  until CLASS.FIELD VALUE [MAXFRAMES] advance until the field equals VALUE
  dump [PATH]                         print the node subtree as one JSON line
  state                               print components, store, sounds, URLs
                                      and console lines as one JSON line

exit status: 0 done (or the game quit), 1 the game failed, 2 bad option,
bad line or no such node, 3 `until` ran out of frames (36000 by default).
)";
}
