#pragma once

#include "SdlHandles.h"

#include <istream>
#include <memory>

namespace engine {

// A resource file's stream (ResourceFiles::Open) as SDL's own kind of
// stream, so that SDL_image and SDL_mixer read the resources however the
// platform keeps them, a piece at a time as from a file: the music is never
// in memory twice, once as it is stored and once decoded. Closing the SDL
// stream closes the file.
class SdlStreamRw {
public:
    // nullptr when there is no stream (no such file).
    static RwPtr Wrap(std::unique_ptr<std::istream> stream);

private:
    static std::istream& StreamOf(SDL_RWops* rw);
    static Sint64 SDLCALL Size(SDL_RWops* rw);
    static Sint64 SDLCALL Seek(SDL_RWops* rw, Sint64 offset, int whence);
    static size_t SDLCALL Read(SDL_RWops* rw, void* into, size_t size, size_t count);
    static size_t SDLCALL Write(SDL_RWops* rw, const void* from, size_t size, size_t count);
    static int SDLCALL Close(SDL_RWops* rw);
};

} // namespace engine
