#include "AlsaMute.h"

#include <dlfcn.h>

namespace engine {

namespace {

const char* const ALSA_LIBRARY = "libasound.so.2";

// ALSA's error handler: where each error was found, then a printf format.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

void Silent(const char*, int, const char*, int, const char*, ...) { }

} // namespace

// The library stays loaded while muted, so SDL opens this same copy of it.
AlsaMute::AlsaMute()
    : library(dlopen(ALSA_LIBRARY, RTLD_NOW | RTLD_LOCAL))
{
    SetHandler(true);
}

// ALSA's own handler again, for a device that fails while the game runs.
AlsaMute::~AlsaMute()
{
    SetHandler(false);
    if (library)
        dlclose(library);
}

void AlsaMute::SetHandler(bool silent)
{
    if (!library)
        return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
        set(silent ? Silent : nullptr);
}

} // namespace engine
