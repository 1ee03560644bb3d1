#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text from outside the game (a file name, a key of a save file, a word of
// a command line, a script or a page's address) as it may be quoted in a
// message on a terminal or the browser's console: control characters, which
// could colour, move or clear the terminal or begin a forged line, become
// visible escapes ("\n", "\x1b", "\u009b" for a control of the second set),
// and bytes that are not UTF-8 become "\xNN". Everything else, Japanese
// included, stays as it was. The result is printable, so quoting it again
// changes nothing.
std::string Printable(std::string_view text);

} // namespace engine
