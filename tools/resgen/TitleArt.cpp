/*
 * Builds a language's title background by drawing a vector backdrop and card fan, then lettering
 * the game's name and tagline over them. The SVG parts and the lettering positions use the 1080 by
 * 1920 design area's coordinates, and Make shifts both by the same offsets into the 1440 by 2560
 * picture. Sizes and words come from the language's title section, so each finished lettering is
 * measured against the frame and the menu before it is drawn. The picture goes to the sink last,
 * under the language's own picture name.
 */
#include "TitleArt.h"

#include "CardFaces.h"
#include "CardMarks.h"
#include "LanguageSection.h"
#include "Palette.h"
#include "SpokenLanguage.h"
#include "Svg.h"
#include "SvgRaster.h"
#include "TextPainter.h"

namespace resgen {

namespace {

// The lettering stays inside the inner gold line, above the menu buttons.
constexpr int FRAME_MARGIN = 40;
// In design coordinates, the lowest y that lettering may reach, outline included.
constexpr int MENU_TOP = 1000; // the play button begins at 1010
// Fixed, so a tagline may be at most 188 pixels high (1000 - 812).
constexpr int TAGLINE_TOP = 812;
constexpr Rgba CREAM_TOP { 255, 248, 225, 255 };
constexpr Rgba CREAM_BOTTOM { 240, 220, 170, 255 };

} // namespace

std::string TitleArt::Backdrop()
{
    // With userSpaceOnUse the gradient ends are design coordinates, not fractions of the rectangle
    // they fill, so enlarging the rectangles leaves the shading where it is.
    std::string body = "<defs><linearGradient id=\"baize\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
                       "x2=\"0\" y2=\"1920\"><stop offset=\"0%\" stop-color=\"#0b3f2a\"/><stop offset=\"38%\" "
                       "stop-color=\"#17704a\"/><stop offset=\"100%\" stop-color=\"#0a3324\"/></linearGradient>"
                       "<radialGradient id=\"glow\" gradientUnits=\"userSpaceOnUse\" cx=\"540\" cy=\"560\" r=\"620\">"
                       "<stop offset=\"0%\" stop-color=\"#fff2b0\" stop-opacity=\"0.30\"/><stop offset=\"100%\" "
                       "stop-color=\"#fff2b0\" stop-opacity=\"0\"/></radialGradient></defs>";
    // Drawn in the design area's own coordinates; the gradients' ends carry
    // on flat over the margin round it.
    const double marginX = (WIDTH - DESIGN_WIDTH) / 2.0;
    const double marginY = (HEIGHT - DESIGN_HEIGHT) / 2.0;
    // The margins are 180 and 320, so this covers x -180 to 1260 and y -320 to 2240, which Make's
    // shift turns into the whole picture.
    body += Svg::Rect(-marginX, -marginY, WIDTH, HEIGHT, 0, "fill=\"url(#baize)\"");
    // Ends at y 1200, just past the glow's lower edge at 560 + 620 = 1180, so no cut shows.
    body += Svg::Rect(-marginX, -marginY, WIDTH, 1200 + marginY, 0, "fill=\"url(#glow)\"");
    // Large faint suits drift round the fan, kept above the menu area.
    static const double MOTIFS[][4] = {
        { 0, 120, 150, 230 },
        { 2, 860, 110, 190 },
        { 1, 70, 560, 170 },
        { 3, 900, 520, 200 },
    };
    // A row holds suit, x, y and scale in hundredths: 230 becomes 2.3.
    for (const auto& motif : MOTIFS) {
        body += "<g opacity=\"0.07\">"
            + Svg::Placed(CardMarks::Suit(static_cast<int>(motif[0]), "#ffffff"), motif[1], motif[2], motif[3] / 100)
            + "</g>";
    }
    const std::string gold = Palette::GOLD;
    body += Svg::Rect(26, 26, DESIGN_WIDTH - 52, DESIGN_HEIGHT - 52, 34,
        "fill=\"none\" stroke=\"" + gold + "\" stroke-width=\"5\" opacity=\"0.85\"");
    // The inset of 40 equals FRAME_MARGIN, which CheckFits measures against; change them together.
    body += Svg::Rect(40, 40, DESIGN_WIDTH - 80, DESIGN_HEIGHT - 80, 24,
        "fill=\"none\" stroke=\"" + gold + "\" stroke-width=\"1.5\" opacity=\"0.6\"");
    body += Svg::Path("M340,1858 L740,1858", "stroke=\"" + gold + "\" stroke-width=\"2\" opacity=\"0.7\"");
    for (int suit = 0; suit < 4; ++suit) {
        body += Svg::Placed(CardMarks::Suit(suit, gold), 480 + suit * 32, 1842, 0.26);
    }
    return body;
}

std::string TitleArt::Fan()
{
    // Five cards fanned about a point below them: the game's two colours,
    // court cards round the Ace of spades, and one card back.
    struct FanCard {
        // Negative for a card back, whose rank is then ignored.
        int suit;
        int rank;
        double degrees;
    };
    // Also the painting order: a later card lies over the earlier ones, so the back ends up on top
    // at the right.
    static const FanCard CARDS[] = { { 2, 11, -30 }, { 1, 12, -15 }, { 0, 0, 0 }, { 3, 12, 15 }, { -1, 0, 30 } };
    std::string body;
    for (const FanCard& card : CARDS) {
        const std::string face = card.suit < 0 ? CardFaces::Back() : CardFaces::Face(card.suit, card.rank);
        // Position, scale and pivot are the same for the whole fan; the angle alone spreads the
        // cards.
        body += CardFaces::Put(face, 540, 930, 1.6, card.degrees, CardFaces::WIDTH / 2, CardFaces::HEIGHT + 150);
    }
    return body;
}

// Takes `top` in design coordinates, before Make adds its offset. The limits are inclusive: a
// width of 1000 passes and 1001 fails.
void TitleArt::CheckFits(const Canvas& lettering, int top, const char* what, const LanguageSection& title)
{
    if (lettering.Width() > DESIGN_WIDTH - 2 * FRAME_MARGIN)
        title.Fail(std::string("the ") + what + " is " + std::to_string(lettering.Width())
            + " pixels wide, more than the " + std::to_string(DESIGN_WIDTH - 2 * FRAME_MARGIN)
            + " inside the title's frame");
    if (top < FRAME_MARGIN || top + lettering.Height() > MENU_TOP)
        title.Fail(std::string("the ") + what + " reaches from y " + std::to_string(top) + " to "
            + std::to_string(top + lettering.Height()) + ", outside the frame's top and the menu's (y "
            + std::to_string(FRAME_MARGIN) + " to " + std::to_string(MENU_TOP) + ")");
}

void TitleArt::Make(
    TextPainter& text, const PictureSink& add, const SpokenLanguage& language, const LanguageSection& title)
{
    const int left = (WIDTH - DESIGN_WIDTH) / 2;
    const int top = (HEIGHT - DESIGN_HEIGHT) / 2;
    // The document and the raster have the same size, so one SVG unit is one pixel and canvas
    // sizes compare directly with design coordinates.
    Canvas picture
        = SvgRaster::Render(Svg::Document(WIDTH, HEIGHT, Svg::Placed(Backdrop() + Fan(), left, top)), WIDTH, HEIGHT);
    const TextStyle logo = TextStyle::Display(FontFace::Serif, title.Number("nameSize"), 10, { 58, 30, 8, 255 });
    const TextStyle small = TextStyle::Display(FontFace::Serif, 54, 4, { 58, 30, 8, 255 });

    const Canvas name = text.Lettering(title.Text("name"), logo, Palette::GOLD_RGBA, Palette::GOLD_DEEP, 9);
    // Worked out from the finished canvas, so a change of size keeps the middle in place: middle
    // 700 and height 200 give top 600, drawn at picture y 920.
    const int nameTop = title.Number("nameMiddle") - name.Height() / 2;
    CheckFits(name, nameTop, "name", title);
    picture.DrawCentred(name, WIDTH / 2, top + nameTop);

    const std::string colour = title.Text("taglineColour");
    if (colour != "gold" && colour != "cream")
        title.Fail("\"taglineColour\" must be \"gold\" or \"cream\", not \"" + colour + "\"");
    const bool gold = colour == "gold";
    const Canvas tagline = text.Lettering(title.Text("tagline"), small, gold ? Palette::GOLD_RGBA : CREAM_TOP,
        gold ? Palette::GOLD_DEEP : CREAM_BOTTOM, 4);
    CheckFits(tagline, TAGLINE_TOP, "tagline", title);
    picture.DrawCentred(tagline, WIDTH / 2, top + TAGLINE_TOP);
    add(language.TitlePicture(), std::move(picture));
}

} // namespace resgen
