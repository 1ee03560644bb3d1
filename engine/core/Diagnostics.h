#pragma once

#include <string>

namespace engine {

// The lines the engine writes for whoever reads standard error (or the
// browser's console) begin with the program's short name, which the
// application sets once as it starts (AppIdentity::shortName): "<short
// name>: the save file ... is damaged", so that a line in a terminal or a
// log that several programs share says where it comes from. The name is the
// process's, as a program's own name is, not one application instance's.
class Diagnostics {
public:
    static void SetProgram(const std::string& shortName);
    // "<program>: ", or nothing before a program was set.
    static const std::string& Prefix();

private:
    static std::string& Current();
};

} // namespace engine
