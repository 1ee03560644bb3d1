#include "IconSet.h"

#include "CardFaces.h"
#include "Palette.h"
#include "ResourceList.h"
#include "Svg.h"
#include "SvgRaster.h"

namespace resgen {

namespace {

// Every drawing is made on a 512 × 512 tile.
constexpr double TILE = 512.0;
// The smallest circle around the two fanned cards, the corners of their
// shadows included (worked out from the placements in Cards()).
constexpr double FAN_CENTRE_X = 263.0;
constexpr double FAN_CENTRE_Y = 239.0;
constexpr double FAN_RADIUS = 264.0;
// A maskable icon's safe zone: the circle of 40 % of its size around the
// middle, which every launcher's mask keeps whole.
constexpr double SAFE_RADIUS = TILE * 0.4;

} // namespace

std::string IconSet::Tile() { return Svg::LinearGradient("tile", "#23915f", Palette::FELT_DARK, 0, 0, 0, TILE); }

std::string IconSet::Cards()
{
    const double scale = 1.72;
    const double lift = CardFaces::HEIGHT + 6;
    return CardFaces::Put(CardFaces::Face(2, 0), 286, 430, scale, 16, CardFaces::WIDTH / 2, lift)
        + CardFaces::Put(CardFaces::Face(0, 0), 226, 430, scale, -12, CardFaces::WIDTH / 2, lift);
}

std::string IconSet::MaskableDrawing()
{
    const double scale = SAFE_RADIUS / FAN_RADIUS;
    return Tile() + Svg::Rect(0, 0, TILE, TILE, 0, "fill=\"url(#tile)\"")
        + Svg::Placed(Cards(), TILE / 2 - FAN_CENTRE_X * scale, TILE / 2 - FAN_CENTRE_Y * scale, scale);
}

void IconSet::Make(const PictureSink& add)
{
    const std::string body = Tile()
        + Svg::Rect(8, 8, 496, 496, 104,
            "fill=\"url(#tile)\" stroke=\"" + std::string(Palette::GOLD) + "\" stroke-width=\"14\"")
        + Cards();
    const std::string document = Svg::Document(TILE, TILE, body);
    for (int size : ResourceList::IconSizes()) {
        add("Icons/vellix_" + std::to_string(size), SvgRaster::Render(document, size, size));
    }
    add(ResourceList::MaskableIcon(),
        SvgRaster::Render(Svg::Document(TILE, TILE, MaskableDrawing()), ResourceList::MASKABLE_ICON_SIZE,
            ResourceList::MASKABLE_ICON_SIZE));
}

} // namespace resgen
