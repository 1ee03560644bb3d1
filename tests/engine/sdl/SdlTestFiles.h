#pragma once

#include "TempDirectory.h"
#include "engine/core/FolderFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

// Small pictures and sounds made at test time in a temporary resource tree,
// so no binary file is ever committed.
class SdlTestFiles {
public:
    const std::filesystem::path& Root() const { return root; }
    // The tree as the backends read it.
    const engine::FolderFiles& Files() const { return files; }

    // A width × height picture of one colour (0xAARRGGBB) at "<path>.png".
    void Picture(const std::string& path, int width, int height, uint32_t argb) const
    {
        const auto file = root / (path + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, argb);
        ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    // A small picture whose header claims width × height (its chunk's check
    // sum made to match, so libpng believes it), as a damaged install has.
    void PictureClaiming(const std::string& path, uint32_t width, uint32_t height) const
    {
        Picture(path, 4, 4, 0xFF0000FF);
        const auto file = root / (path + ".png");
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        constexpr size_t SIZE_AT = 16; // after the signature, the IHDR chunk's length and type
        constexpr size_t CHUNK_AT = 12; // its type and data, which the check sum covers
        constexpr size_t CHUNK_BYTES = 17;
        auto putBig = [&](size_t at, uint32_t value) {
            for (int i = 0; i < 4; ++i)
                bytes[at + size_t(i)] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
        };
        putBig(SIZE_AT, width);
        putBig(SIZE_AT + 4, height);
        putBig(CHUNK_AT + CHUNK_BYTES, SDL_crc32(0, bytes.data() + CHUNK_AT, CHUNK_BYTES));
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // A silent 16-bit stereo WAV of `seconds` at 44100 Hz; answers its path
    // in the tree.
    std::string Sound(const std::string& name, double seconds) const
    {
        const auto file = root / (name + ".wav");
        const uint32_t frames = uint32_t(seconds * 44100);
        const uint32_t dataBytes = frames * 4;
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4);
        u32(36 + dataBytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(2);
        u32(44100);
        u32(44100 * 4);
        u16(4);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        const std::string silence(dataBytes, '\0');
        out.write(silence.data(), silence.size());
        return name + ".wav";
    }

private:
    TempDirectory directory { "vellix-sdl" };
    const std::filesystem::path& root = directory.Path();
    engine::FolderFiles files { root };
};

// Pixel (x, y) of an ARGB8888 surface.
inline uint32_t PixelAt(SDL_Surface* surface, int x, int y)
{
    return static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] | 0xFF000000u;
}
