/*
 * Lets SDL read a C++ input stream through an SDL_RWops whose callbacks are the functions here.
 * Wrap moves the stream into the record's data pointer, where Size, Seek, Read and Close find it
 * again; Close deletes both. The position and error flags live in the stream itself, so the first
 * three clear an old failure before they use it.
 */
#include "SdlStreamRw.h"

namespace engine {

RwPtr SdlStreamRw::Wrap(std::unique_ptr<std::istream> stream)
{
    if (!stream)
        return nullptr;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = Size;
    rw->seek = Seek;
    rw->read = Read;
    rw->write = Write;
    rw->close = Close;
    // Given up only once the record exists: on the early returns above, the unique_ptr still frees
    // the stream.
    rw->hidden.unknown.data1 = stream.release();
    return RwPtr(rw);
}

std::istream& SdlStreamRw::StreamOf(SDL_RWops* rw) { return *static_cast<std::istream*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL SdlStreamRw::Size(SDL_RWops* rw)
{
    std::istream& in = StreamOf(rw);
    in.clear();
    const std::streampos here = in.tellg();
    in.seekg(0, std::ios::end);
    const std::streampos end = in.tellg();
    // Asking for the size must not move the reader, so the old position is restored.
    in.seekg(here);
    return in && end >= 0 ? Sint64(end) : -1;
}

// A read that reached the end leaves the stream failed; a seek starts it
// afresh, as a file's does.
Sint64 SDLCALL SdlStreamRw::Seek(SDL_RWops* rw, Sint64 offset, int whence)
{
    std::istream& in = StreamOf(rw);
    in.clear();
    const std::ios::seekdir from = whence == RW_SEEK_SET ? std::ios::beg
        : whence == RW_SEEK_CUR                          ? std::ios::cur
                                                         : std::ios::end;
    in.seekg(offset, from);
    const std::streampos now = in.tellg();
    if (!in || now < 0)
        return SDL_SetError("the file cannot be read at that place");
    return Sint64(now);
}

size_t SDLCALL SdlStreamRw::Read(SDL_RWops* rw, void* into, size_t size, size_t count)
{
    if (size == 0 || count == 0)
        return 0;
    std::istream& in = StreamOf(rw);
    in.clear();
    in.read(static_cast<char*>(into), std::streamsize(size * count));
    if (in.bad())
        SDL_SetError("the file cannot be read");
    // Only whole items count: with 10 bytes left, a request for 3 items of 4 bytes answers 2.
    return size_t(in.gcount()) / size;
}

size_t SDLCALL SdlStreamRw::Write(SDL_RWops*, const void*, size_t, size_t)
{
    SDL_SetError("a resource is only read");
    return 0;
}

int SDLCALL SdlStreamRw::Close(SDL_RWops* rw)
{
    delete &StreamOf(rw);
    SDL_FreeRW(rw);
    return 0;
}

} // namespace engine
