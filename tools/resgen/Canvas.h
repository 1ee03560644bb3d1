#pragma once

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace resgen {

// A colour with straight (not premultiplied) alpha, 0 … 255 each.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

// A picture being made: an RGBA surface that the generator's painters draw
// into and lay over each other. Compositing is done here rather than by
// SDL_BlitSurface, because SDL's blend darkens soft edges that fall on a
// transparent background (a badge's outline over nothing), while the
// straight-alpha "over" below keeps their colour.
class Canvas {
public:
    Canvas(int width, int height);
    // Takes ownership of a surface of any format.
    explicit Canvas(SDL_Surface* adopted);
    Canvas(Canvas&& other) noexcept;
    Canvas& operator=(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    int Width() const { return width; }
    int Height() const { return height; }
    void SetPixel(int x, int y, Rgba colour);

    void Fill(Rgba colour);
    // Lays `source` over this canvas with its top-left corner at (x, y).
    void Draw(const Canvas& source, int x, int y, float opacity = 1.0f);
    // Lays `source` with the middle of its top edge at (centreX, y).
    void DrawCentred(const Canvas& source, int centreX, int y, float opacity = 1.0f);
    // Multiplies the colour by a top-to-bottom gradient (for lettering).
    void TintVertical(Rgba top, Rgba bottom);
    // Every pixel's colour becomes `colour`; its alpha is kept (for shadows).
    void Recolour(Rgba colour);

    Canvas Scaled(int newWidth, int newHeight) const;
    Canvas Copy() const;
    void SavePng(const std::string& file) const;

private:
    SDL_Surface* surface = nullptr;
    int width = 0;
    int height = 0;

    std::uint8_t* At(int x, int y) const;
};

} // namespace resgen
