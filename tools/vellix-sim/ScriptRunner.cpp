/*
 * Plays a text script against a headless run of the game and reports how it ended as an exit code.
 * Run opens the store and the game, then RunLines reads one line at a time, strips its comment,
 * splits it into words and hands it to Execute, which looks the command up in a table and calls
 * its method. Methods return an Outcome to go on, quit or time out, and throw LineError for a line
 * that cannot be carried out. Results go to `out` as JSON, complaints to `err`. The first bad
 * line, timeout or game failure ends the script.
 */
#include "ScriptRunner.h"

#include "Autoplayer.h"
#include "FieldWatch.h"
#include "GameIdentity.h"
#include "engine/core/FloatChars.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Printable.h"
#include "engine/desktop/FileKeyValueStore.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>

namespace {

// A line that cannot be carried out; the runner prints "line N: " and the
// message and stops with EXIT_BAD_LINE.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Counts the carriage return as a blank, as SplitWords does, so scripts with Windows line ends
// work.
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    // Text of blanks alone has no first character to cut from; substr would throw on npos.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Cuts the comment off a line: "#" starts one, except inside a quoted value
// (`until Text.text "#1"`).
std::string StripComment(const std::string& text)
{
    // A backslash inside quotes skips the next character, so an escaped quote does not end the
    // value. Outside quotes "#" cuts even in the middle of a word: "click A#1" becomes "click A".
    // After an unclosed quote nothing is cut.
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && quoted)
            ++i;
        else if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == '#' && !quoted)
            return text.substr(0, i);
    }
    return text;
}

// Splits at blanks; a word that starts with a double quote runs to its
// closing quote, blanks included, so a JSON string value may hold spaces.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (true) {
        i = text.find_first_not_of(" \t\r", i);
        if (i == std::string::npos)
            return words;
        size_t end = i + 1;
        // The quotes stay in the word, because ParseValue needs them to read it as a JSON string.
        // Text directly after the closing quote starts a new word.
        if (text[i] == '"') {
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            // A missing closing quote, or a backslash as the last character, can leave `end` at or
            // past the text's end; the word then runs to the end of the line.
            end = std::min(end + 1, text.size());
        } else {
            end = text.find_first_of(" \t\r", i);
            end = end == std::string::npos ? text.size() : end;
        }
        words.push_back(text.substr(i, end - i));
        i = end;
    }
}

// The whole word must be used up, so "12px" is refused, and so are infinities and NaN.
double ParseNumber(const std::string& word)
{
    double value = 0.0;
    const auto [end, error] = engine::DoubleFromChars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw LineError("'" + word + "' is not a number");
    return value;
}

// A number too large for an int also counts as no whole number. A negative one parses and is then
// refused by the minimum, as each caller passes 0 or 1.
int ParseCount(const std::string& word, int minimum)
{
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        throw LineError("'" + word + "' is not a whole number");
    if (value < minimum)
        throw LineError("'" + word + "' is less than " + std::to_string(minimum));
    return value;
}

engine::Vec2 ParsePoint(const std::string& x, const std::string& y)
{
    return engine::Vec2 { static_cast<float>(ParseNumber(x)), static_cast<float>(ParseNumber(y)) };
}

// `until`'s value: JSON when it parses (3, true, "main", null), otherwise
// the word itself as a string, so enumeration names need no quotes.
nlohmann::json ParseValue(const std::string& word)
{
    try {
        // The last argument turns off exceptions for bad syntax: the result is marked discarded
        // instead, and the word is used as it stands. So main and "main" both give the same
        // string, while 3 gives a number; to compare with the text 3, the script must quote it.
        nlohmann::json value = nlohmann::json::parse(word, engine::JsonNesting::Limit(), false);
        return value.is_discarded() ? nlohmann::json(word) : value;
    } catch (const engine::JsonNesting::TooDeep&) {
        throw LineError(
            "the value is nested deeper than " + std::to_string(engine::JsonNesting::MAX_DEPTH) + " levels");
    }
}

// `key`'s argument: a key's name, any case, after "shift+" when Shift is
// held ("z", "Enter", "shift+tab").
engine::KeyPress ParseKey(const std::string& word)
{
    static constexpr std::pair<std::string_view, engine::Key> NAMES[]
        = { { "tab", engine::Key::Tab }, { "enter", engine::Key::Enter }, { "space", engine::Key::Space },
              { "left", engine::Key::Left }, { "right", engine::Key::Right }, { "up", engine::Key::Up },
              { "down", engine::Key::Down }, { "z", engine::Key::Z }, { "x", engine::Key::X } };
    std::string name;
    // Lowered before the prefix is looked for, so "SHIFT+Tab" works too. The cast matters because
    // tolower is undefined for negative char values.
    for (const char c : word)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    engine::KeyPress press;
    constexpr std::string_view SHIFT = "shift+";
    if (name.starts_with(SHIFT)) {
        press.shift = true;
        // Removed once only, so "shift+" alone or a doubled prefix matches no name and is refused
        // below.
        name.erase(0, SHIFT.size());
    }
    for (const auto& [known, key] : NAMES)
        if (name == known) {
            press.key = key;
            return press;
        }
    throw LineError(
        "'" + word + "' is not a key (tab, enter, space, left, right, up, down, z, x, after shift+ or not)");
}

// End is separate from an empty Line, so a blank line in the middle of a script does not stop it.
enum class LineRead { Line, End, TooLong, Unreadable };

// One line of the script without its newline, held only up to `limit`
// bytes: a line of hundreds of megabytes is refused, not held several times
// over. The last line needs no newline.
LineRead ReadLine(std::istream& script, std::string& text, size_t limit)
{
    text.clear();
    for (char c; script.get(c);) {
        if (c == '\n')
            return LineRead::Line;
        // Tested before the byte is added and after the newline test, so a line of exactly `limit`
        // bytes is still accepted.
        if (text.size() == limit)
            return LineRead::TooLong;
        text.push_back(c);
    }
    if (script.bad())
        return LineRead::Unreadable;
    // A last line without a newline is returned first; the next call then reads nothing and
    // reports End.
    return text.empty() ? LineRead::End : LineRead::Line;
}

// Gives one line without indentation. Invalid UTF-8 in a game's text is replaced, where the
// default handler would throw and end the script.
std::string Compact(const nlohmann::json& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

// One parsed line, as the command methods receive it. RunLines builds it only from a line with at
// least one word.
struct ScriptRunner::Line {
    int number = 0;
    std::vector<std::string> words; // words[0] is the command
    std::string rest; // everything after the command, trimmed (paths may hold blanks)

    // Does not check the index: methods rely on Execute having compared the argument count, and
    // test Arguments() before reading an optional word.
    const std::string& operator[](size_t i) const { return words[i]; }
    size_t Arguments() const { return words.size() - 1; }
};

namespace {

// The argument counts leave out the command word itself.
struct CommandSpec {
    std::string_view name;
    size_t minArguments;
    size_t maxArguments; // SIZE_MAX: the rest of the line is one argument
    std::string_view usage;
};

} // namespace

// Both streams are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(Options options, std::ostream& out, std::ostream& err)
    : options(std::move(options))
    , out(out)
    , err(err)
{
}

ScriptRunner::~ScriptRunner() = default;

// Failures while the store or the game is being set up return EXIT_FAILED before a script line is
// read.
int ScriptRunner::Run(std::istream& script)
{
    try {
        if (!options.dataDirectory.empty()) {
            store = std::make_unique<engine::FileKeyValueStore>(options.dataDirectory, GameIdentity::Get());
            // Has to be set before the run is created below, which takes options.run.
            options.run.store = store.get();
        }
        run = std::make_unique<engine::HeadlessRun>(
            options.run, [this](const engine::Platform& platform, engine::ApplicationOptions application) {
                return std::make_unique<GameSession>(platform, std::move(application), options.session);
            });
    } catch (const std::exception& error) {
        err << "vellix-sim: " << engine::Printable(error.what()) << '\n';
        return EXIT_FAILED;
    }
    return RunLines(script);
}

// Line numbers count blank and comment lines too, so messages match the script as an editor shows
// it.
int ScriptRunner::RunLines(std::istream& script)
{
    std::string text;
    for (int number = 1;; ++number) {
        switch (ReadLine(script, text, MAX_LINE_BYTES)) {
        case LineRead::Line:
            break;
        case LineRead::End:
            return EXIT_OK;
        case LineRead::TooLong:
            err << "line " << number << ": the line is longer than " << MAX_LINE_BYTES << " bytes\n";
            return EXIT_BAD_LINE;
        case LineRead::Unreadable:
            err << "line " << number << ": the script cannot be read\n";
            return EXIT_BAD_LINE;
        }
        const std::string content = StripComment(text);
        Line line { number, SplitWords(content), "" };
        if (line.words.empty())
            continue;
        // Trimmed text begins with the first word, so its length cuts the command off. "click
        // Menu/Play Button # go" gives the rest "Menu/Play Button", though the words are split at
        // the blank.
        line.rest = Trim(Trim(content).substr(line.words[0].size()));
        try {
            switch (Execute(line)) {
            case Outcome::Continue:
                break;
            case Outcome::Quit:
                // Written out by hand: "quit" comes first, where a sorted JSON object would put it last.
                out << R"({"quit":true,"frame":)" << run->App().FrameCount() << '}' << std::endl;
                return EXIT_OK;
            // Until has already written its message, so only the exit code is left to give.
            case Outcome::TimedOut:
                return EXIT_TIMEOUT;
            }
        } catch (const LineError& error) {
            // The message quotes the script's own words.
            err << "line " << number << ": " << engine::Printable(error.what()) << '\n';
            return EXIT_BAD_LINE;
        } catch (const std::exception& error) {
            // LineError is a std::exception as well, so its handler must come first, or a script
            // mistake would be reported as a failure of the game.
            err << "line " << number << ": the game failed: " << engine::Printable(error.what()) << '\n';
            return EXIT_FAILED;
        }
    }
}

// The name must match exactly, in lower case. The argument count is checked before the method is
// called, so "tap 5" gives the usage text.
ScriptRunner::Outcome ScriptRunner::Execute(const Line& line)
{
    static const std::pair<CommandSpec, Command> COMMANDS[] = {
        { { "frames", 1, 1, "frames N" }, &ScriptRunner::Frames },
        { { "wait", 1, 1, "wait S" }, &ScriptRunner::Wait },
        { { "pointer", 2, 2, "pointer X Y" }, &ScriptRunner::Pointer },
        { { "down", 0, 0, "down" }, &ScriptRunner::Down },
        { { "up", 0, 0, "up" }, &ScriptRunner::Up },
        { { "tap", 2, 2, "tap X Y" }, &ScriptRunner::Tap },
        { { "drag", 4, 5, "drag X1 Y1 X2 Y2 [N]" }, &ScriptRunner::Drag },
        { { "click", 1, SIZE_MAX, "click PATH" }, &ScriptRunner::Click },
        { { "back", 0, 1, "back [N]" }, &ScriptRunner::Back },
        { { "key", 1, 1, "key NAME" }, &ScriptRunner::Key },
        { { "autoplay", 1, 1, "autoplay on|off" }, &ScriptRunner::Autoplay },
        { { "until", 2, 3, "until CLASS.FIELD VALUE [MAXFRAMES]" }, &ScriptRunner::Until },
        { { "dump", 0, SIZE_MAX, "dump [PATH]" }, &ScriptRunner::Dump },
        { { "state", 0, 0, "state" }, &ScriptRunner::State },
    };
    for (const auto& [shape, command] : COMMANDS) {
        if (line[0] != shape.name)
            continue;
        if (line.Arguments() < shape.minArguments || line.Arguments() > shape.maxArguments)
            throw LineError("usage: " + std::string(shape.usage));
        return (this->*command)(line);
    }
    throw LineError("unknown command '" + line[0] + "'");
}

// endl flushes, so a program reading the output gets each result as soon as it is printed.
void ScriptRunner::PrintJson(const nlohmann::json& value) { out << Compact(value) << std::endl; }

ScriptRunner::Outcome ScriptRunner::Frames(const Line& line) { return Advanced(run->Frames(ParseCount(line[1], 0))); }

ScriptRunner::Outcome ScriptRunner::Wait(const Line& line)
{
    const double seconds = ParseNumber(line[1]);
    if (seconds < 0.0)
        throw LineError("'" + line[1] + "' is less than 0");
    return Advanced(run->Seconds(seconds));
}

ScriptRunner::Outcome ScriptRunner::Pointer(const Line& line)
{
    run->PointerTo(ParsePoint(line[1], line[2]));
    return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Down(const Line&)
{
    run->Down();
    return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Up(const Line&)
{
    run->Up();
    return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::Tap(const Line& line) { return Advanced(run->Tap(ParsePoint(line[1], line[2]))); }

ScriptRunner::Outcome ScriptRunner::Drag(const Line& line)
{
    const engine::Vec2 from = ParsePoint(line[1], line[2]);
    const engine::Vec2 to = ParsePoint(line[3], line[4]);
    // With four coordinates the step count is word 5, present only when there are five arguments.
    const int steps = line.Arguments() > 4 ? ParseCount(line[5], 0) : DEFAULT_DRAG_STEPS;
    return Advanced(run->Drag(from, to, steps));
}

ScriptRunner::Outcome ScriptRunner::Click(const Line& line)
{
    // Uses the rest of the line, so a node path may hold blanks. The result says only whether a
    // node was found, so quitting is asked for separately below.
    if (!run->Click(line.rest))
        throw LineError("no active node at '" + line.rest + "'");
    return Advanced(!run->HasQuit());
}

ScriptRunner::Outcome ScriptRunner::Back(const Line& line)
{
    return Advanced(run->Back(line.Arguments() > 0 ? ParseCount(line[1], 1) : 1));
}

ScriptRunner::Outcome ScriptRunner::Key(const Line& line) { return Advanced(run->Key(ParseKey(line[1]))); }

ScriptRunner::Outcome ScriptRunner::Autoplay(const Line& line)
{
    if (line[1] == "off") {
        run->SetBeforeFrame({});
    } else if (line[1] == "on") {
        if (!autoplayer)
            throw LineError("autoplay is not available yet");
        // The hook stays in place for later commands until "autoplay off" replaces it with an
        // empty one. It holds its own copy of the pointer.
        run->SetBeforeFrame([bot = autoplayer](engine::HeadlessRun& headless) { bot->BeforeFrame(headless); });
    } else {
        throw LineError("'" + line[1] + "' is neither on nor off");
    }
    return Outcome::Continue;
}

// Checks before every frame, so a field that already holds the value costs
// no frame, and MAXFRAMES 0 only checks.
ScriptRunner::Outcome ScriptRunner::Until(const Line& line)
{
    // Splits at the first dot, so further dots belong to the field. An empty class or field is
    // refused.
    const size_t dot = line[1].find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == line[1].size())
        throw LineError("'" + line[1] + "' is not CLASS.FIELD");
    // One watch serves the whole command, since it remembers the last fingerprint and value
    // between frames.
    FieldWatch watch(line[1].substr(0, dot), line[1].substr(dot + 1));
    const nlohmann::json expected = ParseValue(line[2]);
    const int maxFrames = line.Arguments() > 2 ? ParseCount(line[3], 0) : DEFAULT_UNTIL_FRAMES;

    for (int passed = 0;; ++passed) {
        std::optional<nlohmann::json> value;
        try {
            value = watch.Value(run->GetScene());
        } catch (const FieldWatch::NoSuchField& error) {
            // Rethrown as a LineError so that a misspelt field counts as a bad line, not as a
            // failure of the game.
            throw LineError(error.what());
        }
        // A missing instance never matches, not even when null is expected.
        if (value && *value == expected)
            return Outcome::Continue;
        // Comes after the comparison, so the value reached by the last frame still counts: a limit
        // of 2 gives three checks and two frames.
        if (passed == maxFrames) {
            err << "line " << line.number << ": " << engine::Printable(line[1]) << " is "
                << (value ? Compact(*value) : "absent") << ", not " << engine::Printable(Compact(expected))
                << ", after " << maxFrames << " frames\n";
            return Outcome::TimedOut;
        }
        if (!run->Frames(1))
            return Outcome::Quit;
    }
}

ScriptRunner::Outcome ScriptRunner::Dump(const Line& line)
{
    // The rest is empty for a bare "dump".
    const nlohmann::json tree = run->Dump(line.rest);
    if (tree.is_null())
        throw LineError("no node at '" + line.rest + "'");
    PrintJson(tree);
    return Outcome::Continue;
}

ScriptRunner::Outcome ScriptRunner::State(const Line&)
{
    PrintJson(run->State());
    return Outcome::Continue;
}
