#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>

namespace engine {

// Owning pointers for the SDL objects this folder keeps, so that every early
// return (a picture that fails to scale, a font that cannot render a line)
// still gives the memory back.
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct SdlTextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SdlChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct SdlRwDeleter {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, SdlChunkDeleter>;
using RwPtr = std::unique_ptr<SDL_RWops, SdlRwDeleter>;

} // namespace engine
