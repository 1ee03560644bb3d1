#include "SdlPngReader.h"

#include "SdlSurfaces.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace engine {

namespace {

// A broken file is the caller's to report: libpng only jumps back.
void JumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void Quiet(png_structp, png_const_charp) { }

void ReadFromStream(png_structp png, png_bytep into, png_size_t length)
{
    auto& in = *static_cast<std::istream*>(png_get_io_ptr(png));
    if (!in.read(reinterpret_cast<char*>(into), std::streamsize(length)))
        png_error(png, "the file ends before the picture");
}

// Sums the stored RGBA rows that fall on one output row, column by column,
// and writes their alpha-weighted average as ARGB8888.
class RowAverager {
public:
    RowAverager(int storedWidth, int width)
        : column(static_cast<size_t>(storedWidth))
        , perColumn(static_cast<size_t>(width))
        , sums(static_cast<size_t>(width) * 4)
    {
        for (int x = 0; x < storedWidth; ++x) {
            column[static_cast<size_t>(x)] = static_cast<int>(int64_t(x) * width / storedWidth);
            ++perColumn[static_cast<size_t>(column[static_cast<size_t>(x)])];
        }
    }

    void Add(const png_byte* rgba)
    {
        for (size_t x = 0; x < column.size(); ++x, rgba += 4) {
            uint64_t* sum = &sums[static_cast<size_t>(column[x]) * 4];
            const uint64_t alpha = rgba[3];
            sum[0] += rgba[0] * alpha;
            sum[1] += rgba[1] * alpha;
            sum[2] += rgba[2] * alpha;
            sum[3] += alpha;
        }
        ++rows;
    }

    void Emit(uint32_t* out)
    {
        for (size_t x = 0; x < perColumn.size(); ++x) {
            uint64_t* sum = &sums[x * 4];
            const uint64_t pixels = perColumn[x] * rows;
            const uint64_t alpha = sum[3];
            auto colour = [alpha](uint64_t weighted) { return alpha == 0 ? 0 : (weighted + alpha / 2) / alpha; };
            out[x] = uint32_t((alpha + pixels / 2) / pixels) << 24 | uint32_t(colour(sum[0])) << 16
                | uint32_t(colour(sum[1])) << 8 | uint32_t(colour(sum[2]));
            sum[0] = sum[1] = sum[2] = sum[3] = 0;
        }
        rows = 0;
    }

private:
    std::vector<int> column; // stored column → output column
    std::vector<uint64_t> perColumn; // stored columns on each output column
    std::vector<uint64_t> sums; // r·a, g·a, b·a, a per output column
    uint64_t rows = 0;
};

} // namespace

SdlPngReader::SdlPngReader(std::unique_ptr<std::istream> stream)
    : file(std::move(stream))
{
    if (!file)
        return;
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, Quiet);
    if (png)
        info = png_create_info_struct(png);
    readable = png && info && ReadHeader();
}

SdlPngReader::~SdlPngReader()
{
    if (png)
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
}

// Reads the header and asks for 8-bit RGBA rows whatever is stored; false
// when the file is not a readable PNG. The libpng calls sit in functions of
// their own, with nothing to destroy between their jump point and the jump.
bool SdlPngReader::ReadHeader()
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, file.get(), ReadFromStream);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

bool SdlPngReader::ReadRow(unsigned char* row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_row(png, row, nullptr);
    return true;
}

// Rows come one by one only from a non-interlaced file, and as RGBA bytes
// only if the transforms of the header made them so.
bool SdlPngReader::RowByRowRgba() const
{
    return png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && png_get_channels(png, info) == 4
        && png_get_bit_depth(png, info) == 8;
}

std::optional<SDL_Point> SdlPngReader::Size() const
{
    if (!readable)
        return std::nullopt;
    return SDL_Point { static_cast<int>(png_get_image_width(png, info)),
        static_cast<int>(png_get_image_height(png, info)) };
}

SurfacePtr SdlPngReader::ReadShrunk(int width, int height)
{
    const std::optional<SDL_Point> stored = Size();
    if (!stored || rowsTaken || !RowByRowRgba() || width < 1 || height < 1 || width > stored->x || height > stored->y)
        return nullptr;
    rowsTaken = true;
    SurfacePtr shrunk(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shrunk)
        return nullptr;
    std::vector<png_byte> row(static_cast<size_t>(stored->x) * 4);
    RowAverager averager(stored->x, width);
    int y = 0;
    for (int storedY = 0; storedY < stored->y; ++storedY) {
        if (!ReadRow(row.data()))
            return nullptr;
        const int target = static_cast<int>(int64_t(storedY) * height / stored->y);
        if (target != y) {
            averager.Emit(SdlSurfaces::Row(*shrunk, y));
            y = target;
        }
        averager.Add(row.data());
    }
    averager.Emit(SdlSurfaces::Row(*shrunk, y));
    return shrunk;
}

} // namespace engine
