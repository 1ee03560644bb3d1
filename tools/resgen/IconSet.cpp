#include "IconSet.h"

#include "CardFaces.h"
#include "Palette.h"
#include "ResourceList.h"
#include "Svg.h"
#include "SvgRaster.h"

namespace resgen {

std::string IconSet::Drawing()
{
    // Drawn on a 512 × 512 tile.
    std::string body = Svg::LinearGradient("tile", "#23915f", Palette::FELT_DARK, 0, 0, 0, 512);
    body += Svg::Rect(
        8, 8, 496, 496, 104, "fill=\"url(#tile)\" stroke=\"" + std::string(Palette::GOLD) + "\" stroke-width=\"14\"");
    const double scale = 1.72;
    const double lift = CardFaces::HEIGHT + 6;
    body += CardFaces::Put(CardFaces::Face(2, 0), 286, 430, scale, 16, CardFaces::WIDTH / 2, lift);
    body += CardFaces::Put(CardFaces::Face(0, 0), 226, 430, scale, -12, CardFaces::WIDTH / 2, lift);
    return body;
}

void IconSet::Make(const PictureSink& add)
{
    const std::string document = Svg::Document(512, 512, Drawing());
    for (int size : ResourceList::IconSizes()) {
        add("Icons/vellix_" + std::to_string(size), SvgRaster::Render(document, size, size));
    }
}

} // namespace resgen
