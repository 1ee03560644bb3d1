/*
 * Keeps the prefix for diagnostic lines; an empty name clears it.
 */
#include "Diagnostics.h"

namespace engine {

void Diagnostics::SetProgram(const std::string& shortName) { Current() = shortName.empty() ? "" : shortName + ": "; }

const std::string& Diagnostics::Prefix() { return Current(); }

std::string& Diagnostics::Current()
{
    // Built on the first call, so static initialisation order does not matter.
    static std::string prefix;
    return prefix;
}

} // namespace engine
