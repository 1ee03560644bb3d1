#pragma once

#include <string>

namespace engine {

// Percent-encodes a query value as UTF-8: unreserved characters
// (A-Z a-z 0-9 - _ . ~) stay, every other byte becomes %XX (upper-case hex).
std::string EscapeUrlValue(const std::string& value);

} // namespace engine
