#include "SdlMessageBox.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// Each text follows the application's name.
struct Wording {
    const char* alreadyRunning;
    const char* stopped; // the reason follows on a paragraph of its own
};

constexpr Wording ENGLISH { " is already running.", " had to stop:" };
constexpr Wording JAPANESE { " はすでに起動しています。", " は次の理由で終了しました。" };
constexpr const char* LOCALE_CHARACTER_VARIABLES[] = { "LC_ALL", "LC_CTYPE", "LANG" };
constexpr const char* UTF8_LOCALE = "C.UTF-8";
// SDL's dialog is as wide as its longest line: a reason is broken into
// lines of about this many letters, so the dialog fits on a small screen.
constexpr size_t REASON_COLUMNS = 72;

const Wording& WordingFor(const std::string& language) { return language == "ja" ? JAPANESE : ENGLISH; }

bool IsSet(const char* value) { return value && *value; }

// Broken at the last space before each line grows too long; a word longer
// than a line (a path) keeps its own line.
std::string Wrapped(const std::string& text, size_t columns)
{
    std::string wrapped;
    size_t lineStart = 0;
    for (size_t word = 0; word < text.size();) {
        const size_t end = std::min(text.find(' ', word), text.size());
        if (word > lineStart && end - lineStart > columns) {
            wrapped.back() = '\n';
            lineStart = word;
        }
        wrapped.append(text, word, end - word);
        if (end < text.size())
            wrapped += ' ';
        word = end + 1;
    }
    return wrapped;
}

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

bool SdlMessageBox::CanShow(const char* display, const char* waylandDisplay, const char* videoDriver)
{
    const std::string_view driver = videoDriver ? videoDriver : "";
    if (driver == "dummy" || driver == "offscreen")
        return false;
    return IsSet(display) || IsSet(waylandDisplay);
}

void SdlMessageBox::ShowAlreadyRunning(const std::string& name, const std::string& language)
{
    Show(name, AlreadyRunningText(name, language));
}

void SdlMessageBox::ShowStopped(const std::string& name, const std::string& language, const std::string& reason)
{
    Show(name, StoppedText(name, language, reason));
}

std::string SdlMessageBox::AlreadyRunningText(const std::string& name, const std::string& language)
{
    return name + WordingFor(language).alreadyRunning;
}

std::string SdlMessageBox::StoppedText(const std::string& name, const std::string& language, const std::string& reason)
{
    return name + WordingFor(language).stopped + "\n\n" + Wrapped(Sentence(reason), REASON_COLUMNS);
}

// "ja_JP.UTF-8", "en_US.utf8@euro": the character set is between the dot
// and the modifier.
bool SdlMessageBox::IsUtf8Locale(const PosixLocale::Variable& variable)
{
    for (const char* name : LOCALE_CHARACTER_VARIABLES) {
        const char* value = variable(name);
        if (!IsSet(value))
            continue;
        const std::string_view locale(value);
        const size_t dot = locale.find('.');
        if (dot == std::string_view::npos)
            return false;
        std::string codeset(locale.substr(dot + 1, locale.find('@', dot) - dot - 1));
        for (char& c : codeset)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return codeset == "utf-8" || codeset == "utf8";
    }
    return false;
}

// SDL opens its own connection to the display for the dialog, so this works
// before (and without) the game's window. Its X11 dialog draws the text in
// the locale of the environment, which must be UTF-8 for Japanese; the
// process ends after the dialog, so the locale is simply set for it.
void SdlMessageBox::Show(const std::string& name, const std::string& text)
{
    if (!CanShow(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER")))
        return;
    if (!IsAscii(text) && !IsUtf8Locale([](const char* name) { return std::getenv(name); }))
        setenv("LC_ALL", UTF8_LOCALE, 1);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, name.c_str(), text.c_str(), nullptr);
}

// The stderr line "the save file ... cannot be read" begins a sentence in a
// dialog. No full stop is added: the line may end in a path.
std::string SdlMessageBox::Sentence(std::string message)
{
    if (!message.empty())
        message[0] = char(std::toupper(static_cast<unsigned char>(message[0])));
    return message;
}

} // namespace engine
