/*
 * Arranges a set of pictures as a captioned grid, filled row by row in the order of the map's
 * keys. Make computes the sheet size from the number of pictures and then places one thumbnail and
 * one label per cell, while Thumbnail does the shrinking and paints the checkerboard behind.
 */
#include "ContactSheet.h"

#include "TextPainter.h"

#include <algorithm>

namespace resgen {

Canvas ContactSheet::Thumbnail(const Canvas& picture)
{
    // Small pieces are shown at their own size, large ones shrunk to fit.
    const double scale = std::min(
        1.0, std::min(static_cast<double>(THUMB) / picture.Width(), static_cast<double>(THUMB) / picture.Height()));
    // Truncation could leave a long thin picture without any height: 1000 × 4 scales by 0.19, and
    // 4 becomes 0.76, then 0. At least one pixel is kept.
    const int width = std::max(1, static_cast<int>(picture.Width() * scale));
    const int height = std::max(1, static_cast<int>(picture.Height() * scale));
    Canvas thumbnail(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Squares of 8 pixels: (0, 0) is dark, (8, 0) light and (8, 8) dark again.
            const bool isDark = ((x / 8) + (y / 8)) % 2 == 0;
            thumbnail.SetPixel(x, y, isDark ? Rgba { 150, 150, 158, 255 } : Rgba { 196, 196, 204, 255 });
        }
    }
    thumbnail.Draw(scale < 1.0 ? picture.Scaled(width, height) : picture.Copy(), 0, 0);
    return thumbnail;
}

Canvas ContactSheet::Make(const std::map<std::string, Canvas>& pictures, TextPainter& text)
{
    const int count = static_cast<int>(pictures.size());
    // Rounds up so that a part-filled last row gets its space: 12 pictures need one row, 13 need
    // two.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    Canvas sheet(COLUMNS * CELL, rows * (CELL + CAPTION));
    sheet.Fill({ 58, 60, 70, 255 });
    const TextStyle caption = TextStyle::Plain(15, { 240, 240, 240, 255 });
    int index = 0;
    for (const auto& [path, picture] : pictures) {
        const int left = (index % COLUMNS) * CELL;
        const int top = (index / COLUMNS) * (CELL + CAPTION);
        const Canvas thumbnail = Thumbnail(picture);
        // A smaller thumbnail is centred in the 190-pixel square, which starts 8 pixels below the
        // cell's top.
        sheet.Draw(thumbnail, left + (CELL - thumbnail.Width()) / 2, top + 8 + (THUMB - thumbnail.Height()) / 2);
        const Canvas label = text.Block(path, caption, CELL - 10, 17, TextAlign::Centre);
        sheet.DrawCentred(label, left + CELL / 2, top + CELL - 12);
        ++index;
    }
    return sheet;
}

} // namespace resgen
