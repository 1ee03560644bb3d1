/*
 * Turns one language's help texts into page pictures: the texts are read and checked first, then
 * each page is laid out from top to bottom with a running y. Shapes and words take separate paths.
 * The drawing functions append SVG to a shared string and queue their labels, while lettering is
 * painted as canvases and kept in a list; the SVG is rendered once at the end and the words are
 * laid over it. Each drawing returns its height, which moves y on. A page that ends too low, or a
 * label that leaves the column, throws.
 */
#include "HelpPages.h"

#include "CardFaces.h"
#include "CardMarks.h"
#include "LanguageSection.h"
#include "Palette.h"
#include "ResourceList.h"
#include "SpokenLanguage.h"
#include "Svg.h"
#include "SvgRaster.h"
#include "TextPainter.h"

#include <algorithm>
#include <iterator>

#include <stdexcept>

namespace resgen {

namespace {

// The column of words and drawings, and the page's middle.
constexpr double LEFT = 34;
constexpr double COLUMN = 832;
constexpr double MIDDLE = LEFT + COLUMN / 2;

// Lettering sizes in picture pixels, which are design units on the screen:
// body text of 43 units is 14 CSS pixels even on a phone 360 wide, where
// the design width of 1080 units spans 360 CSS pixels.
constexpr int TITLE_SIZE = 50;
constexpr int HEADING_SIZE = 46;
constexpr int PARAGRAPH_SIZE = 43;
constexpr int PARAGRAPH_LINE = 57;
constexpr int LABEL_SIZE = 36;

std::string Felt(double top, double height)
{
    return Svg::Rect(LEFT, top, COLUMN, height, 24,
        "fill=\"" + std::string(Palette::FELT) + "\" stroke=\"" + Palette::GOLD_DARK + "\" stroke-width=\"3\"");
}

// A negative suit draws the back, and the rank is then ignored. (x, y) is the middle of the card,
// because Put's default anchor is the card's centre.
std::string Card(int suit, int rank, double x, double y, double scale)
{
    return CardFaces::Put(suit < 0 ? CardFaces::Back() : CardFaces::Face(suit, rank), x, y, scale);
}

// The mark's path is written around (0, 0) and then moved to (x, y), so the tick and the cross
// share the circle's centre.
std::string Badge(double x, double y, bool isFit)
{
    const std::string mark = isFit ? "M-9,0 L-2,8 L10,-8" : "M-8,-8 L8,8 M8,-8 L-8,8";
    return Svg::Circle(x, y, 19,
               "fill=\"" + std::string(isFit ? "#2e9e4f" : "#d23a3a") + "\" stroke=\"#ffffff\" stroke-width=\"3\"")
        + Svg::Placed(Svg::Path(mark,
                          "fill=\"none\" stroke=\"#ffffff\" stroke-width=\"5\" stroke-linecap=\"round\" "
                          "stroke-linejoin=\"round\""),
            x, y);
}

std::string Arrow(const std::string& d)
{
    return Svg::Path(d,
        "fill=\"none\" stroke=\"" + std::string(Palette::GOLD_LIGHT)
            + "\" stroke-width=\"7\" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
}

} // namespace

// The words of each page are written for the language's own players rather
// than translated line by line (resources/Languages/README.md), so a
// language chooses its items and where the drawings stand; only the number
// of words each drawing labels is fixed.
std::vector<HelpPages::Page> HelpPages::Read(const LanguageSection& file)
{
    const std::vector<LanguageSection> pages = file.Sections("help", "help page");
    // Make indexes the pages by number up to HELP_PAGES, so a wrong count has to be stopped here.
    if (pages.size() != static_cast<size_t>(ResourceList::HELP_PAGES))
        file.Fail("\"help\" must hold " + std::to_string(ResourceList::HELP_PAGES) + " pages, not "
            + std::to_string(pages.size()));
    std::vector<Page> read;
    for (const LanguageSection& page : pages) {
        read.push_back({ page.Text("title"), {}, page.Where() });
        for (const LanguageSection& item : page.Sections("items", "item"))
            read.back().items.push_back(ReadItem(item));
    }
    return read;
}

// An item without a drawing keeps Diagram::None and no labels. For the others the lookup in
// DRAWINGS gives both the diagram and the number of labels it needs.
HelpPages::Item HelpPages::ReadItem(const LanguageSection& item)
{
    Item read { item.Text("heading"), item.Text("paragraph"), Diagram::None, {} };
    if (!item.Has("drawing"))
        return read;
    const std::string drawing = item.Text("drawing");
    const auto known = std::find_if(
        std::begin(DRAWINGS), std::end(DRAWINGS), [&](const DrawingName& name) { return drawing == name.name; });
    // The lines below read through known, so Fail must not return here.
    if (known == std::end(DRAWINGS))
        item.Fail("the drawing \"" + drawing + "\" is none of \"table\", \"fits\" and \"restart\"");
    read.diagram = known->diagram;
    read.labels = item.Texts("labels");
    // The drawing functions index their words without a test of their own: TableDrawing up to
    // words[4], FitsDrawing up to words[2], RestartDrawing words[0]. A drawing that gains a label
    // needs its count in DRAWINGS raised too.
    if (read.labels.size() != known->labels)
        item.Fail("the \"" + drawing + "\" drawing takes " + std::to_string(known->labels) + " labels, not "
            + std::to_string(read.labels.size()));
    return read;
}

double HelpPages::TableDrawing(
    double top, std::string& drawing, std::vector<Label>& labels, const std::vector<std::string>& words)
{
    // The table as the match lays it out, seen from your seat and squeezed
    // in height: the computer's stock top left and its row in the middle at
    // the top, the two piles at the centre, your row at the bottom and your
    // stock bottom right. Across, every place is the table's own x (in
    // design units) shrunk about the middle of the drawing.
    const double height = 418;
    // Cards come out 70 × 100 at this scale. The row's places are 150 apart on the table, which
    // shrinks to 82.5 here and leaves 12.5 between neighbours; a shrink below 70 / 150 would make
    // them overlap.
    const double scale = 0.5;
    const double shrink = 0.55;
    // A little left of the middle, so the computer's name fits beside its row.
    const double centre = MIDDLE - 40;
    auto across = [&](double tableX) { return centre + tableX * shrink; };
    drawing += Felt(top, height);
    // Pairs of suit and zero-based rank: { 2, 2 } is the three of hearts, { 1, 12 } the king of
    // clubs.
    static const int COMPUTER_ROW[4][2] = { { 2, 2 }, { 3, 8 }, { 2, 10 }, { 3, 0 } };
    static const int PLAYER_ROW[4][2] = { { 0, 5 }, { 1, 12 }, { 0, 1 }, { 1, 7 } };
    static const double ROW_X[4] = { -225, -75, 75, 225 };
    // Card middles, 120 apart with the piles between them. The computer's row covers top + 16 to
    // top + 116, the piles 136 to 236 and your row 256 to 356, so 20 units stay free between them.
    const double computerY = top + 66;
    const double playerY = top + 306;
    // Three backs, each 3 units right of and above the last, look like a stack. Later SVG covers
    // earlier, so the highest one lies in front.
    for (int layer = 0; layer < 3; ++layer) {
        drawing += Card(-1, 0, across(-420) + layer * 3, computerY - layer * 3, scale);
        drawing += Card(-1, 0, across(420) + layer * 3, playerY - layer * 3, scale);
    }
    for (int i = 0; i < 4; ++i) {
        drawing += Card(COMPUTER_ROW[i][0], COMPUTER_ROW[i][1], across(ROW_X[i]), computerY, scale);
        drawing += Card(PLAYER_ROW[i][0], PLAYER_ROW[i][1], across(ROW_X[i]), playerY, scale);
    }
    const double pilesY = top + 186;
    drawing += Card(1, 6, across(-120), pilesY, scale) + Card(2, 11, across(120), pilesY, scale);
    const double below = playerY + 58;
    const double cardHalfWidth = CardFaces::WIDTH * scale / 2;
    // A label's y is the top of its line, hence half of LABEL_SIZE taken off to centre it beside a
    // card. Its width is unknown until Lay paints it, so an anchor is stored instead of a left
    // edge. The order of words is fixed by position: computer's row, your stock, your row, piles,
    // your left side.
    labels.push_back({ across(ROW_X[3]) + cardHalfWidth + 16, computerY - LABEL_SIZE / 2.0, words[0], Anchor::Left });
    labels.push_back({ across(420), below, words[1], Anchor::Centre });
    labels.push_back({ MIDDLE, below, words[2], Anchor::Centre });
    labels.push_back({ across(120) + cardHalfWidth + 16, pilesY - LABEL_SIZE / 2.0, words[3], Anchor::Left });
    labels.push_back({ LEFT + 16, playerY - LABEL_SIZE / 2.0, words[4], Anchor::Left });
    return height;
}

double HelpPages::FitsDrawing(
    double top, std::string& drawing, std::vector<Label>& labels, const std::vector<std::string>& words)
{
    // Three tops with cards that fit and one that does not: one rank up or
    // down, King next to Ace, black on red.
    struct Example {
        int top[2];
        int fits[2][2];
        int miss[2];
    };
    // Each row is the top card, two that fit and one that misses. In the first, the six of spades
    // and eight of clubs fit the seven of hearts, while the nine of spades is two ranks away. The
    // misses are black on red like the fits, so they fail by rank alone; the last is an ace on an
    // ace.
    static const Example EXAMPLES[3] = {
        { { 2, 6 }, { { 0, 5 }, { 1, 7 } }, { 0, 8 } },
        { { 3, 12 }, { { 1, 0 }, { 0, 11 } }, { 1, 10 } },
        { { 2, 0 }, { { 0, 12 }, { 1, 1 } }, { 0, 0 } },
    };
    const double heading = 56;
    const double rowHeight = 98;
    const double height = heading + 3 * rowHeight + 8;
    const double scale = 0.42;
    const double topX = LEFT + 116;
    const double fitsX = LEFT + 324;
    const double missX = LEFT + 690;
    const double divider = LEFT + 560;
    drawing += Felt(top, height);
    drawing += Svg::Path(Svg::Format("M%.1f,%.1f L%.1f,%.1f", divider, top + heading, divider, top + height - 14),
        "stroke=\"#ffffff\" stroke-opacity=\"0.5\" stroke-width=\"2\" stroke-dasharray=\"10 8\"");
    for (int row = 0; row < 3; ++row) {
        const Example& example = EXAMPLES[row];
        // The middle of the row: top + 105, top + 203 and top + 301. Cards are 84 high at this
        // scale, so the 98 of a row leaves 14 between them.
        const double y = top + heading + rowHeight / 2 + row * rowHeight;
        const double arrowX = topX + 50;
        drawing += Card(example.top[0], example.top[1], topX, y, scale);
        drawing += Arrow(Svg::Format("M%.1f,%.1f L%.1f,%.1f M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f", arrowX, y, arrowX + 56,
            y, arrowX + 40, y - 14, arrowX + 58, y, arrowX + 40, y + 14));
        for (int fit = 0; fit < 2; ++fit) {
            const double x = fitsX + fit * 108;
            // The badge follows its card in the SVG so that it lies on top, over the lower right
            // corner. It reaches about 51 below the card's middle, and the next row's cards begin
            // 56 below.
            drawing += Card(example.fits[fit][0], example.fits[fit][1], x, y, scale) + Badge(x + 28, y + 32, true);
        }
        drawing += Card(example.miss[0], example.miss[1], missX, y, scale) + Badge(missX + 28, y + 32, false);
    }
    const double labelY = top + (heading - LABEL_SIZE) / 2 - 4;
    labels.push_back({ topX, labelY, words[0], Anchor::Centre });
    labels.push_back({ fitsX + 54, labelY, words[1], Anchor::Centre });
    labels.push_back({ missX, labelY, words[2], Anchor::Centre });
    return height;
}

double HelpPages::RestartDrawing(
    double top, std::string& drawing, std::vector<Label>& labels, const std::vector<std::string>& words)
{
    // A stall ends with one fresh card from each stock: yours goes on one
    // pile, the computer's on the other, at the same moment.
    const double height = 186;
    const double scale = 0.4;
    drawing += Felt(top, height);
    const double yours[2] = { LEFT + 110, top + 118 };
    const double theirs[2] = { LEFT + COLUMN - 100, top + 74 };
    for (int layer = 0; layer < 3; ++layer) {
        drawing += Card(-1, 0, yours[0] + layer * 3, yours[1] - layer * 3, scale);
        drawing += Card(-1, 0, theirs[0] + layer * 3, theirs[1] - layer * 3, scale);
    }
    // The stock's layers are shifted by 0, 3 and 6, so the rings centre on the middle one. The
    // outer ring, radius 61, starts near top + 54, just clear of the label that begins at top + 6.
    for (int ring = 0; ring < 2; ++ring) {
        drawing += Svg::Circle(yours[0] + 3, yours[1] - 3, 50 + ring * 11,
            "fill=\"none\" stroke=\"" + std::string(Palette::GOLD_LIGHT) + "\" stroke-width=\"3\" opacity=\""
                + (ring == 0 ? "0.9" : "0.45") + "\"");
    }
    const double pile0 = MIDDLE - 66;
    const double pile1 = MIDDLE + 66;
    drawing += Card(3, 3, pile0, top + 94, scale) + Card(0, 8, pile1, top + 94, scale);
    // Your card's way to the right pile. Both control points lie at top + 178, which bends the
    // curve below the left pile, whose lower edge is at top + 134. The last three points are the
    // arrowhead.
    drawing += Arrow(Svg::Format("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f",
        yours[0] + 72, top + 142, yours[0] + 160, top + 178, pile1 - 110, top + 178, pile1 - 50, top + 144, pile1 - 68,
        top + 142, pile1 - 48, top + 143, pile1 - 56, top + 163));
    // The mirrored way: from the computer's stock over the right pile, whose upper edge is at top
    // + 54, down to the left one.
    drawing += Arrow(Svg::Format("M%.1f,%.1f C%.1f,%.1f %.1f,%.1f %.1f,%.1f M%.1f,%.1f L%.1f,%.1f L%.1f,%.1f",
        theirs[0] - 68, top + 52, theirs[0] - 150, top + 14, pile0 + 110, top + 14, pile0 + 50, top + 42, pile0 + 68,
        top + 46, pile0 + 48, top + 43, pile0 + 56, top + 23));
    labels.push_back({ yours[0], top + 6, words[0], Anchor::Centre });
    return height;
}

double HelpPages::Draw(Diagram diagram, const std::vector<std::string>& words, double top, std::string& drawing,
    std::vector<Label>& labels)
{
    switch (diagram) {
    case Diagram::Table:
        return TableDrawing(top, drawing, labels, words);
    case Diagram::Fits:
        return FitsDrawing(top, drawing, labels, words);
    case Diagram::Restart:
        return RestartDrawing(top, drawing, labels, words);
    default:
        return 0;
    }
}

// pageIndex serves the stricter limit on the last page. Nothing is rendered from the SVG until the
// height is known to fit.
Canvas HelpPages::Lay(const Page& page, TextPainter& text, int pageIndex)
{
    std::string drawing = Svg::LinearGradient("paper", "#fffaf0", "#f5e8cc", 0, 0, 0, HEIGHT)
        + Svg::LinearGradient("band", "#1f8a5a", "#0f5a3a", 0, 18, 0, 110);
    drawing += Svg::Rect(3, 3, WIDTH - 6, HEIGHT - 6, 32,
        "fill=\"url(#paper)\" stroke=\"" + std::string(Palette::GOLD) + "\" stroke-width=\"6\"");
    drawing += Svg::Rect(18, 18, WIDTH - 36, 92, 22,
        "fill=\"url(#band)\" stroke=\"" + std::string(Palette::GOLD) + "\" stroke-width=\"3\"");

    struct Placed {
        Canvas picture;
        int x;
        int y;
    };
    std::vector<Placed> words;
    const TextStyle title = TextStyle::Plain(TITLE_SIZE, Palette::WHITE, true);
    const Canvas titleLine = text.Line(page.title, title);
    // Copied rather than moved, because braces are evaluated left to right and the title's size is
    // still read after it. 64 is the middle of the band, which runs from 18 to 110.
    words.push_back({ titleLine.Copy(), (WIDTH - titleLine.Width()) / 2, 64 - titleLine.Height() / 2 });

    const TextStyle heading = TextStyle::Plain(HEADING_SIZE, Palette::GREEN_INK, true);
    const TextStyle paragraph = TextStyle::Plain(PARAGRAPH_SIZE, Palette::INK);
    TextStyle label = TextStyle::Display(FontFace::Sans, LABEL_SIZE, 2, { 10, 50, 32, 255 });
    label.colour = Palette::WHITE;

    double y = 122;
    int bullet = 0;
    for (const Item& item : page.items) {
        // The suits take turns as bullets, and a fifth item starts again with spades; all are red
        // here. At 0.38 the mark is 38 wide, which leaves 12 before the heading at LEFT + 50.
        drawing += Svg::Placed(CardMarks::Suit(bullet++ % 4, Palette::RED), LEFT, y + 12, 0.38);
        Canvas headingLine = text.Line(item.heading, heading);
        words.push_back({ std::move(headingLine), static_cast<int>(LEFT + 50), static_cast<int>(y) });
        y += 62;
        Canvas block = text.Block(item.paragraph, paragraph, static_cast<int>(COLUMN), PARAGRAPH_LINE, TextAlign::Left);
        // The height has to be read before the block is moved into the list.
        const int blockHeight = block.Height();
        words.push_back({ std::move(block), static_cast<int>(LEFT), static_cast<int>(y) });
        y += blockHeight + 10;
        if (item.diagram != Diagram::None) {
            std::vector<Label> labels;
            y += Draw(item.diagram, item.labels, y, drawing, labels) + 10;
            for (const Label& place : labels) {
                Canvas line = text.Line(place.words, label);
                const double width = line.Width();
                const double x = place.anchor == Anchor::Left ? place.x
                    : place.anchor == Anchor::Right           ? place.x - width
                                                              : place.x - width / 2;
                // With a margin of 4 inside the felt, a label must stay between 38 and 862. A
                // longer translation therefore stops the run and names its page.
                if (x < LEFT + 4 || x + width > LEFT + COLUMN - 4)
                    throw std::runtime_error(
                        page.where + ": the label \"" + place.words + "\" sticks out of its drawing");
                words.push_back({ std::move(line), static_cast<int>(x), static_cast<int>(place.y) });
            }
        }
        y += 16;
    }
    // y already includes the gap of 16 after the last item, so the limits count that too. The last
    // page must pass both this test and the general one below.
    if (pageIndex == ResourceList::HELP_PAGES - 1 && y > LAST_PAGE_BOTTOM) {
        throw std::runtime_error(page.where + ": the last help page runs into the other-games buttons (ends at y "
            + std::to_string(static_cast<int>(y)) + "; it must end by " + std::to_string(LAST_PAGE_BOTTOM) + ")");
    }
    if (y > HEIGHT - 16) {
        throw std::runtime_error(page.where + ": the page is too long for its picture (ends at y "
            + std::to_string(static_cast<int>(y)) + "; it must end by " + std::to_string(HEIGHT - 16) + ")");
    }
    // Drawn at one pixel per unit, so the positions worked out for the words hold for the picture
    // as well. The words come last, or the felt and cards would cover them.
    Canvas picture = SvgRaster::Render(Svg::Document(WIDTH, HEIGHT, drawing), WIDTH, HEIGHT);
    for (const Placed& place : words) {
        picture.Draw(place.picture, place.x, place.y);
    }
    return picture;
}

void HelpPages::Make(
    TextPainter& text, const PictureSink& add, const SpokenLanguage& language, const LanguageSection& file)
{
    // All pages of the language are read before the first is laid out, so a mistake in a later
    // page's structure shows before any help picture is added.
    const std::vector<Page> pages = Read(file);
    for (int page = 0; page < ResourceList::HELP_PAGES; ++page) {
        add(language.HelpPicture(page), Lay(pages[static_cast<size_t>(page)], text, page));
    }
}

} // namespace resgen
