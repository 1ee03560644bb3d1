#pragma once

#include <charconv>
#include <system_error>

namespace engine {

// Floating-point std::to_chars and std::from_chars where the standard
// library has them (g++), and the same contract built on the C library where
// it does not (the browser build's libc++): the shortest text that reads back
// as the same float, and a number read from the start of a piece of text in
// the plain decimal form only (no blanks, "+" or "0x" first). Integers need
// no help: std::from_chars has them everywhere.
std::to_chars_result FloatToChars(char* first, char* last, float value);
std::from_chars_result DoubleFromChars(const char* first, const char* last, double& value);

// The C-library forms behind the two above where the standard library lacks
// them; compiled everywhere, so the native tests hold them to the standard.
std::to_chars_result PortableFloatToChars(char* first, char* last, float value);
std::from_chars_result PortableDoubleFromChars(const char* first, const char* last, double& value);

} // namespace engine
