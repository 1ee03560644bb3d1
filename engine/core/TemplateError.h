#pragma once

#include <stdexcept>

namespace engine {

// A node template or scene that cannot be used. The message names the file
// and, where there is one, the node path inside it.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace engine
