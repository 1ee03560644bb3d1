#include "FocusMarks.h"

#include "Svg.h"
#include "SvgRaster.h"

namespace resgen {

namespace {

constexpr const char* RIM = "#0b2a4a";
constexpr const char* GLOW = "#35d2ff";
constexpr const char* CORE = "#d8f8ff";

Canvas Render(int width, int height, const std::string& body)
{
    return SvgRaster::Render(Svg::Document(width, height, body), width, height);
}

} // namespace

std::string FocusMarks::Band(const std::string& element, double width)
{
    const auto layer = [&](const char* colour, double strokeWidth) {
        return element + " fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Svg::N(strokeWidth) + "\"/>";
    };
    return layer(RIM, width) + layer(GLOW, width - 4) + layer(CORE, width * 0.25);
}

void FocusMarks::Make(const PictureSink& add)
{
    // The band's middle runs half a thickness in from the outer side; the
    // corner's arc meets the edges there. Both run on past the picture's
    // border, so the last column is as solid as the others: a stretched
    // edge would widen a faded end into a seam.
    const double middle = THICKNESS / 2.0;
    const double radius = CORNER - middle;
    const double past = 4;
    add("Textures/UI/FocusCorner",
        Render(CORNER, CORNER,
            Band(Svg::Format("<path d=\"M%g,%g L%g,%d A%g,%g 0 0 1 %d,%g L%g,%g\"", middle, CORNER + past, middle,
                     CORNER, radius, radius, CORNER, middle, CORNER + past, middle),
                THICKNESS)));
    add("Textures/UI/FocusEdge",
        Render(EDGE_LENGTH, THICKNESS,
            Band(Svg::Format("<path d=\"M%g,%g L%g,%g\"", -past, middle, EDGE_LENGTH + past, middle), THICKNESS)));
    add("Textures/UI/FocusSide",
        Render(THICKNESS, EDGE_LENGTH,
            Band(Svg::Format("<path d=\"M%g,%g L%g,%g\"", middle, -past, middle, EDGE_LENGTH + past), THICKNESS)));
    // Around a 140 × 200 card with 16 units to spare, the band lying just
    // over the card's own edge, in a soft glow.
    const double inset = 12;
    const std::string frame = Svg::Format("<rect x=\"%g\" y=\"%g\" width=\"%g\" height=\"%g\" rx=\"20\" ry=\"20\"",
        inset, inset, HIGHLIGHT_WIDTH - 2 * inset, HIGHLIGHT_HEIGHT - 2 * inset);
    add("Textures/UI/RowHighlight",
        Render(HIGHLIGHT_WIDTH, HIGHLIGHT_HEIGHT,
            frame + " fill=\"none\" stroke=\"" + GLOW + "\" stroke-opacity=\"0.4\" stroke-width=\"24\"/>"
                + Band(frame, THICKNESS)));
    // A chevron pointing down at the card.
    add("Textures/UI/RowPointer",
        Render(POINTER_WIDTH, POINTER_HEIGHT,
            Svg::Path("M6,6 L58,6 L32,38 Z",
                std::string("fill=\"") + GLOW + "\" stroke=\"" + RIM
                    + "\" stroke-width=\"4\" stroke-linejoin=\"round\"")
                + Svg::Path("M18,12 L46,12",
                    std::string("stroke=\"") + CORE + "\" stroke-width=\"4\" stroke-linecap=\"round\"")));
}

} // namespace resgen
