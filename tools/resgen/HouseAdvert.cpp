/*
 * Paints the poster in two passes. Poster() writes the sky, stars, tile boxes and button as one
 * SVG body; Make() rasterises it and then draws the lettering on the finished canvas. Both passes
 * use the TILE_ constants, but the places of the mark and the button are plain numbers in each, so
 * a shape moved in one must be moved in the other. Backdrop() only fills a small square with the
 * sky colour.
 */
#include "HouseAdvert.h"

#include "CardFaces.h"
#include "Palette.h"
#include "Svg.h"
#include "SvgRaster.h"
#include "TextPainter.h"

namespace resgen {

namespace {

// The night sky behind the poster, plain, so that the backdrop around a
// poster fitted into a taller or wider screen meets it without a seam.
constexpr const char* NIGHT = "#1c1f4e";
// The same colour as NIGHT, which fills the poster's SVG while this fills the backdrop canvas;
// change both together.
constexpr Rgba NIGHT_RGBA { 0x1c, 0x1f, 0x4e, 255 };

// The tile tops fall at 470, 860 and 1250, with 50 units between tiles; the last tile ends at
// 1590, above the button at 1680.
constexpr double TILE_TOP = 470;
constexpr double TILE_STEP = 390;
constexpr double TILE_HEIGHT = 340;

struct Game {
    const char* name;
    const char* blurb;
    const char* colour;
};

const Game GAMES[3] = {
    { "Lantern Solitaire", "Calm patience by lantern light", "#f0a23a" },
    { "Pebble Pond", "Drop, match and ripple away", "#3fb6c8" },
    { "Sky Courier", "Fly paper planes over the town", "#e0567a" },
};

} // namespace

std::string HouseAdvert::Tile(int index, double top)
{
    // `index` must be 0, 1 or 2. It also picks the drawing below, so reordering GAMES means
    // reordering the branches.
    const Game& game = GAMES[index];
    std::string body = Svg::Rect(70, top, 940, TILE_HEIGHT, 40,
        "fill=\"#ffffff\" fill-opacity=\"0.1\" stroke=\"" + std::string(game.colour) + "\" stroke-width=\"5\"");
    const double cx = 230;
    const double cy = top + TILE_HEIGHT / 2;
    body += Svg::Circle(cx, cy, 120, "fill=\"" + std::string(game.colour) + "\"");
    if (index == 0) {
        body += CardFaces::Put(CardFaces::Face(2, 0), cx - 28, cy + 6, 0.85, -14)
            + CardFaces::Put(CardFaces::Face(0, 12), cx + 30, cy + 2, 0.85, 12);
    } else if (index == 1) {
        body += Svg::Circle(cx, cy + 20, 80, "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"5\" opacity=\"0.5\"")
            + Svg::Circle(cx, cy + 20, 50, "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"5\" opacity=\"0.7\"")
            + Svg::Circle(cx - 20, cy - 30, 30, "fill=\"#f4f0e6\" stroke=\"#6a6a6a\" stroke-width=\"3\"")
            + Svg::Circle(cx + 30, cy + 10, 24, "fill=\"#b9c7d6\" stroke=\"#5a6a7a\" stroke-width=\"3\"");
    } else {
        // A paper plane: the second path is its fold, from the notch to the nose, and repeats two
        // points of the outline.
        body += Svg::Path(Svg::Format("M%.0f,%.0f L%.0f,%.0f L%.0f,%.0f L%.0f,%.0f Z", cx - 80, cy + 10, cx + 85,
                              cy - 60, cx - 5, cy + 70, cx - 20, cy + 25),
                    "fill=\"#ffffff\" stroke=\"#7a2a40\" stroke-width=\"3\" stroke-linejoin=\"round\"")
            + Svg::Path(Svg::Format("M%.0f,%.0f L%.0f,%.0f", cx - 20, cy + 25, cx + 85, cy - 60),
                "stroke=\"#7a2a40\" stroke-width=\"3\"");
    }
    return body;
}

std::string HouseAdvert::Poster()
{
    std::string body = Svg::Rect(0, 0, WIDTH, HEIGHT, 0, "fill=\"" + std::string(NIGHT) + "\"");
    // The stars keep off the edges, which stay the backdrop's plain blue.
    for (int star = 0; star < 60; ++star) {
        // Fixed multipliers scatter the stars alike on every run: star 3 lands at x 8 + 1137 %
        // 1064 = 81 and y 8 + 633 = 641. With radii up to 3.5, none comes nearer than 4.5 to an
        // edge.
        const double x = 8 + (star * 379) % (WIDTH - 16);
        const double y = 8 + (star * 211) % 1890;
        body += Svg::Circle(x, y, 1.5 + (star % 3), "fill=\"#ffffff\" opacity=\"0.25\"");
    }
    body += Svg::Rect(40, 40, 190, 110, 20, "fill=\"#ffd23f\" stroke=\"#1a1006\" stroke-width=\"4\"");
    for (int game = 0; game < 3; ++game) {
        body += Tile(game, TILE_TOP + game * TILE_STEP);
    }
    body += Svg::Rect(
        240, 1680, 600, 120, 60, "fill=\"" + std::string(Palette::GOLD) + "\" stroke=\"#ffffff\" stroke-width=\"4\"");
    return body;
}

Canvas HouseAdvert::Backdrop()
{
    Canvas backdrop(BACKDROP_SIZE, BACKDROP_SIZE);
    backdrop.Fill(NIGHT_RGBA);
    return backdrop;
}

Canvas HouseAdvert::Make(TextPainter& text)
{
    Canvas poster = SvgRaster::Render(Svg::Document(WIDTH, HEIGHT, Poster()), WIDTH, HEIGHT);
    // Half the measured size is taken off below, so the word centres on (135, 95), the middle of
    // the mark's box: 40 + 190 / 2 and 40 + 110 / 2.
    const Canvas ad = text.Line("AD", TextStyle::Plain(76, { 26, 16, 6, 255 }, true));
    poster.Draw(ad, 135 - ad.Width() / 2, 95 - ad.Height() / 2);

    const TextStyle headline = TextStyle::Display(FontFace::Serif, 84, 5, { 20, 10, 40, 255 });
    const Canvas title = text.Lettering("More games", headline, { 255, 255, 255, 255 }, { 255, 214, 120, 255 }, 5);
    poster.DrawCentred(title, WIDTH / 2, 200);
    poster.DrawCentred(
        text.Line("from the makers of Vellix", TextStyle::Plain(44, { 230, 226, 255, 255 })), WIDTH / 2, 330);

    const TextStyle name = TextStyle::Plain(56, Palette::WHITE, true);
    const TextStyle blurb = TextStyle::Plain(36, { 220, 220, 240, 255 });
    for (int game = 0; game < 3; ++game) {
        const int top = static_cast<int>(TILE_TOP + game * TILE_STEP);
        poster.Draw(text.Line(GAMES[game].name, name), 390, top + 100);
        // Wrapping at 580 ends the text by x 970, inside the tile's right edge at 1010.
        poster.Draw(text.Block(GAMES[game].blurb, blurb, 580, 48, TextAlign::Left), 390, top + 190);
    }
    const Canvas play = text.Line("Play free", TextStyle::Plain(54, { 40, 24, 6, 255 }, true));
    // 1740 is the middle of the button, 1680 + 120 / 2.
    poster.Draw(play, (WIDTH - play.Width()) / 2, 1740 - play.Height() / 2);
    poster.DrawCentred(text.Line("Advertisement", TextStyle::Plain(28, { 200, 200, 220, 255 })), WIDTH / 2, 1838);
    return poster;
}

} // namespace resgen
