/*
 * Each interface picture is composed as SVG markup, rasterised at its own size and handed to the
 * sink under its texture path. The shape functions return markup and not pixels, so that Make and
 * MakeRibbons can mirror or squeeze a shape before it is rasterised and its edges stay sharp.
 * Words are lettered onto the canvas after rasterising, which keeps them out of those transforms.
 * Every picture is a document of its own, so a gradient id has to be unique only within one
 * picture.
 */
#include "InterfacePieces.h"

#include "Palette.h"
#include "Svg.h"
#include "SvgRaster.h"
#include "TextPainter.h"

namespace resgen {

namespace {

// Document and canvas have the same size, so one drawing unit is one pixel and the coordinates
// below can be read as pixels.
Canvas Render(int width, int height, const std::string& body)
{
    return SvgRaster::Render(Svg::Document(width, height, body), width, height);
}

// SVG applies the scale first and the translation second, so a flipped x becomes width - x. In a
// box 64 wide, x 8 goes to -8 and then to 56. The width and height must be those of the whole box,
// or the flipped shape lands outside the picture.
std::string Mirrored(const std::string& body, int width, int height, bool isHorizontal, bool isVertical)
{
    return "<g transform=\"translate(" + Svg::N(isHorizontal ? width : 0) + " " + Svg::N(isVertical ? height : 0)
        + ") scale(" + (isHorizontal ? "-1" : "1") + " " + (isVertical ? "-1" : "1") + ")\">" + body + "</g>";
}

} // namespace

// The corner radius follows the height alone, so buttons of equal height have equal corners
// whatever their width. At height 140 the radius is 36.4 and the body is 122 high.
std::string InterfacePieces::ButtonBody(double width, double height, bool isPressed)
{
    // A cream-and-gold lozenge; pressed, it sinks onto its shadow and darkens.
    const double radius = height * 0.26;
    // The face moves down by 8 while the shadow stays at 14. The face's top goes from 4 to 12, so
    // only 2 of the 10 units of shadow below it remain visible.
    const double sink = isPressed ? 8 : 0;
    // The 18 units kept back hold the shadow's offset and the margins. At height 140 the shadow
    // ends at 14 + 122 = 136, still inside the picture.
    const double bodyHeight = height - 18;
    // The gradient's ends shift with the face, so the shading keeps its place on the button when
    // it is pressed.
    std::string body = Svg::LinearGradient("face", isPressed ? "#f2c962" : "#fff7dc", isPressed ? "#c98d22" : "#efc055",
        0, 4 + sink, 0, bodyHeight + sink);
    body += Svg::Rect(6, 14, width - 12, bodyHeight, radius, "fill=\"#2a1a08\" opacity=\"0.35\"");
    body += Svg::Rect(4, 4 + sink, width - 8, bodyHeight, radius,
        "fill=\"url(#face)\" stroke=\"" + std::string(Palette::GOLD_DARK) + "\" stroke-width=\"4\"");
    // The inner line is inset by about 8 from the face and its radius is 8 smaller, which keeps
    // the two curves parallel.
    body += Svg::Rect(13, 12 + sink, width - 26, bodyHeight - 16, radius - 8,
        "fill=\"none\" stroke=\"#fff5cf\" stroke-width=\"2\" opacity=\"0.8\"");
    // The gloss over the upper part is left out when pressed, which adds to the darker look.
    if (!isPressed) {
        body += Svg::Rect(16, 14, width - 32, bodyHeight * 0.38, radius - 10, "fill=\"#ffffff\" opacity=\"0.35\"");
    }
    return body;
}

std::string InterfacePieces::Corner()
{
    // The left-upper ornament; the other three corners are its mirror images.
    const std::string gold = Palette::GOLD;
    // Later shapes cover earlier ones, so the diamond and the dot come after the two lines they
    // sit on or beside.
    return Svg::Path("M8,62 L8,22 C8,14 14,8 22,8 L62,8",
               "fill=\"none\" stroke=\"" + gold + "\" stroke-width=\"7\" stroke-linecap=\"round\"")
        + Svg::Path("M19,62 L19,28 C19,23 23,19 28,19 L62,19",
            "fill=\"none\" stroke=\"" + std::string(Palette::GOLD_DARK) + "\" stroke-width=\"2.5\"")
        + Svg::Path("M8,8 L17,2 L26,8 L17,14 Z", "fill=\"" + gold + "\" stroke=\"#8a5d16\" stroke-width=\"1\"")
        + Svg::Circle(30, 30, 5, "fill=\"" + gold + "\" stroke=\"#8a5d16\" stroke-width=\"1.2\"");
}

// The dark triangle behind is shifted right and down and has a wider stroke, so it shows as a soft
// shadow. The gradient runs straight down, so mirroring the arrow sideways leaves its shading
// unchanged.
std::string InterfacePieces::Arrow()
{
    // The left arrow; the right one is its mirror image.
    return Svg::LinearGradient("arrow", Palette::GOLD_LIGHT, "#d39a2a", 0, 20, 0, 140)
        + Svg::Path("M96,26 L26,84 L96,142 Z",
            "fill=\"#1a1006\" opacity=\"0.3\" stroke=\"#1a1006\" stroke-width=\"14\" "
            "stroke-linejoin=\"round\"")
        + Svg::Path("M92,18 L22,78 L92,138 Z",
            "fill=\"url(#arrow)\" stroke=\"#8a5d16\" stroke-width=\"8\" stroke-linejoin=\"round\"")
        + Svg::Path("M80,40 L42,76", "stroke=\"#ffffff\" stroke-width=\"5\" stroke-linecap=\"round\" opacity=\"0.55\"");
}

std::string InterfacePieces::Ribbon(const std::string& colour, const std::string& dark)
{
    // A banner ribbon in a 1000 × 300 box: a gently arched band with folded,
    // notched tails behind it.
    const std::string band = "M130,70 Q500,38 870,70 L870,222 Q500,190 130,222 Z";
    // The tail reaches in to x 160 although the band starts at 130, so the band covers the join.
    // The point at 74,176 is the notch.
    const std::string tail = "M160,112 L18,112 L74,176 L18,244 L160,244 Z";
    // This small triangle fills the space between the band's lower corner at y 222 and the tail's
    // at y 244, and reads as the underside of the fold.
    const std::string fold = "M130,222 L160,244 L160,214 Z";
    const std::string half = Svg::Path(tail, "fill=\"" + dark + "\" stroke=\"#1a1006\" stroke-width=\"2\"")
        + Svg::Path(fold, "fill=\"#1a1006\" opacity=\"0.6\"");
    return Svg::Path("M136,82 Q500,50 876,82 L876,234 Q500,202 136,234 Z", "fill=\"#000000\" opacity=\"0.25\"") + half
        + Mirrored(half, 1000, 300, true, false)
        + Svg::Path(band, "fill=\"" + colour + "\" stroke=\"#1a1006\" stroke-width=\"2\"")
        + Svg::Path(
            "M140,84 Q500,52 860,84", "fill=\"none\" stroke=\"" + std::string(Palette::GOLD) + "\" stroke-width=\"5\"")
        + Svg::Path("M140,208 Q500,176 860,208",
            "fill=\"none\" stroke=\"" + std::string(Palette::GOLD) + "\" stroke-width=\"5\"");
}

std::string InterfacePieces::PileSlot()
{
    // A dashed outline with whole rounded corners. The dashes are drawn as
    // separate strokes: nanosvg's own dash pattern does not come out the
    // same from one run to the next.
    const double left = 6;
    const double top = 6;
    const double right = 154;
    const double bottom = 214;
    const double radius = 14;
    const std::string stroke = "fill=\"none\" stroke=\"#ffffff\" stroke-opacity=\"0.6\" stroke-width=\"4\" "
                               "stroke-linecap=\"round\"";
    std::string body
        = Svg::Rect(left, top, right - left, bottom - top, radius, "fill=\"#ffffff\" fill-opacity=\"0.08\"");
    // Each corner is a quarter arc that starts with its own move, so the sides between them stay
    // open for the dashes.
    body += Svg::Path(Svg::Format("M%g,%g A%g,%g 0 0 1 %g,%g M%g,%g A%g,%g 0 0 1 %g,%g M%g,%g A%g,%g 0 0 1 %g,%g "
                                  "M%g,%g A%g,%g 0 0 1 %g,%g",
                          left, top + radius, radius, radius, left + radius, top, right - radius, top, radius, radius,
                          right, top + radius, right, bottom - radius, radius, radius, right - radius, bottom,
                          left + radius, bottom, radius, radius, left, bottom - radius),
        stroke);
    // The side is cut into whole steps of at least 26, and each dash fills the middle half of its
    // step. The top side runs from 20 to 140: 120 / 26 gives 4 steps of 30, and the first dash
    // goes from 27.5 to 42.5. The quarter step left at both ends keeps the dashes clear of the
    // corner arcs, and a side shorter than 26 gets none.
    const auto dashes = [&](double from, double to, double fixed, bool isHorizontal) {
        const int count = static_cast<int>((to - from) / 26);
        const double step = (to - from) / count;
        for (int i = 0; i < count; ++i) {
            const double a = from + i * step + step * 0.25;
            const double b = a + step * 0.5;
            body += Svg::Path(isHorizontal ? Svg::Format("M%g,%g L%g,%g", a, fixed, b, fixed)
                                           : Svg::Format("M%g,%g L%g,%g", fixed, a, fixed, b),
                stroke);
        }
    };
    dashes(left + radius, right - radius, top, true);
    dashes(left + radius, right - radius, bottom, true);
    dashes(top + radius, bottom - radius, left, false);
    dashes(top + radius, bottom - radius, right, false);
    return body;
}

void InterfacePieces::MakeRibbons(TextPainter& text, const PictureSink& add)
{
    struct Badge {
        const char* path;
        int width;
        const char* words;
        const char* colour;
        const char* dark;
        Rgba top;
        Rgba bottom;
    };
    // The ribbon is drawn for a width of 1000; another width here makes it squeezed and its words
    // smaller.
    static const Badge BADGES[] = {
        { "Textures/UI/FinishBanner", 1000, "FINISH!", "#23428a", "#142a5c", Palette::GOLD_RGBA, Palette::GOLD_DEEP },
        { "Textures/UI/ResultWin", 800, "YOU WIN!", "#c8202f", "#7e1019", Palette::GOLD_RGBA, Palette::GOLD_DEEP },
        { "Textures/UI/ResultLose", 800, "YOU LOSE", "#4a5d82", "#2a3752", { 255, 255, 255, 255 },
            { 196, 208, 226, 255 } },
        { "Textures/UI/ResultDraw", 800, "DRAW", "#1f7a55", "#0f4a33", { 255, 255, 255, 255 }, { 236, 226, 190, 255 } },
    };
    for (const Badge& badge : BADGES) {
        const std::string ribbon = Ribbon(badge.colour, badge.dark);
        // Only the width is scaled, so all ribbons stay 300 high. At 800 the factor is 0.8 and the
        // band runs from 104 to 696 instead of 130 to 870.
        Canvas picture = Render(badge.width, 300,
            badge.width == 1000 ? ribbon
                                : "<g transform=\"scale(" + Svg::N(badge.width / 1000.0) + " 1)\">" + ribbon + "</g>");
        const TextStyle style
            = TextStyle::Display(FontFace::Serif, badge.width == 1000 ? 112 : 100, 6, { 26, 16, 6, 255 });
        const Canvas words = text.Lettering(badge.words, style, badge.top, badge.bottom, 5);
        // The arch puts the band's middle at y 130 in the centre and 146 at the ends, so straight
        // words are centred at 136, between the two.
        picture.Draw(words, (badge.width - words.Width()) / 2, 136 - words.Height() / 2);
        add(badge.path, std::move(picture));
    }
}

void InterfacePieces::Make(TextPainter& text, const PictureSink& add)
{
    add("Textures/UI/Button", Render(480, 140, ButtonBody(480, 140, false)));
    add("Textures/UI/ButtonPressed", Render(480, 140, ButtonBody(480, 140, true)));
    // With the same height as the wide button, this one gets the same corners, shadow and gloss.
    add("Textures/UI/ButtonSmall", Render(140, 140, ButtonBody(140, 140, false)));
    // The inner line is inset by 12 and its radius is 10 smaller, so the double border keeps an
    // even gap round the corners.
    add("Textures/UI/Panel",
        Render(900, 320,
            Svg::Rect(4, 4, 892, 312, 38,
                "fill=\"#0b1f16\" fill-opacity=\"0.82\" stroke=\"" + std::string(Palette::GOLD)
                    + "\" stroke-width=\"4\"")
                + Svg::Rect(16, 16, 868, 288, 28,
                    "fill=\"none\" stroke=\"" + std::string(Palette::GOLD)
                        + "\" stroke-width=\"1.5\" opacity=\"0.6\"")));
    add("Textures/UI/Window",
        Render(800, 600,
            Svg::LinearGradient("paper", "#fffaf0", "#f6ead0", 0, 0, 0, 600)
                + Svg::Rect(3, 3, 794, 594, 30,
                    "fill=\"url(#paper)\" stroke=\"" + std::string(Palette::GOLD) + "\" stroke-width=\"6\"")
                + Svg::Rect(16, 16, 768, 568, 20,
                    "fill=\"none\" stroke=\"" + std::string(Palette::GOLD_DARK)
                        + "\" stroke-width=\"1.5\" opacity=\"0.6\"")));
    // The markup is made once and flipped for the other corners: vertically for the lower left,
    // horizontally for the upper right, both ways for the lower right.
    const std::string corner = Corner();
    add("Textures/UI/FrameLU", Render(64, 64, corner));
    add("Textures/UI/FrameLB", Render(64, 64, Mirrored(corner, 64, 64, false, true)));
    add("Textures/UI/FrameRU", Render(64, 64, Mirrored(corner, 64, 64, true, false)));
    add("Textures/UI/FrameRB", Render(64, 64, Mirrored(corner, 64, 64, true, true)));
    const std::string arrow = Arrow();
    add("Textures/UI/ArrowLeft", Render(120, 160, arrow));
    add("Textures/UI/ArrowRight", Render(120, 160, Mirrored(arrow, 120, 160, true, false)));
    add("Textures/UI/PageDot",
        Render(40, 40,
            Svg::Circle(20, 20, 11, "fill=\"#ffffff\" fill-opacity=\"0.6\" stroke=\"#8a5d16\" stroke-width=\"2\"")));
    add("Textures/UI/PageDotNow",
        Render(40, 40,
            Svg::Circle(
                20, 20, 16, "fill=\"" + std::string(Palette::GOLD) + "\" stroke=\"#ffffff\" stroke-width=\"3.5\"")
                + Svg::Circle(20, 20, 6, "fill=\"#fff3c4\"")));
    // The same outline is stroked twice. The brown stroke of 2 runs along the middle of the white
    // one of 7, leaving 2.5 of white on either side.
    add("Textures/UI/GuideArrow",
        Render(120, 160,
            Svg::LinearGradient("guide", "#fff07a", "#ff9d1c", 0, 8, 0, 150)
                + Svg::Path("M38,10 L82,10 L82,78 L110,78 L60,150 L10,78 L38,78 Z",
                    "fill=\"url(#guide)\" stroke=\"#ffffff\" stroke-width=\"7\" stroke-linejoin=\"round\"")
                + Svg::Path("M38,10 L82,10 L82,78 L110,78 L60,150 L10,78 L38,78 Z",
                    "fill=\"none\" stroke=\"#b85a00\" stroke-width=\"2\" stroke-linejoin=\"round\"")));
    // The halo's gradient fades to zero opacity at radius 60, where its disc ends, so no rim
    // shows. The smaller star, turned by 45 degrees, is drawn before the large one, which
    // therefore covers its middle.
    add("Textures/UI/Sparkle",
        Render(200, 200,
            Svg::RadialGradient("glow", "#ffffff", "#ffd24a", 100, 100, 96)
                + "<defs><radialGradient id=\"halo\" gradientUnits=\"userSpaceOnUse\" cx=\"100\" cy=\"100\" r=\"60\">"
                  "<stop offset=\"0%\" stop-color=\"#fff6c8\" stop-opacity=\"0.9\"/><stop offset=\"100%\" "
                  "stop-color=\"#ffd24a\" stop-opacity=\"0\"/></radialGradient></defs>"
                + Svg::Circle(100, 100, 60, "fill=\"url(#halo)\"")
                + "<g transform=\"rotate(45 100 100)\" opacity=\"0.75\">"
                + Svg::Path("M100,40 C104,86 114,96 160,100 C114,104 104,114 100,160 C96,114 86,104 40,100 C86,96 "
                            "96,86 100,40 Z",
                    "fill=\"url(#glow)\"")
                + "</g>"
                + Svg::Path("M100,4 C106,78 122,94 196,100 C122,106 106,122 100,196 C94,122 78,106 4,100 C78,94 94,78 "
                            "100,4 Z",
                    "fill=\"url(#glow)\"")));
    add("Textures/UI/PileSlot", Render(160, 220, PileSlot()));
    // A single flat colour needs no drawing, so the canvas is filled directly.
    Canvas shade(64, 64);
    shade.Fill(Palette::WHITE);
    add("Textures/UI/Shade", std::move(shade));
    MakeRibbons(text, add);
}

} // namespace resgen
