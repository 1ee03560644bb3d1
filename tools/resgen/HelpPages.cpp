/*
 * Builds the help pages in two languages from the same layout code. Each language supplies a list
 * of pages with headings, paragraphs and an optional diagram, and Make passes them to Lay one by
 * one. Lay moves a y position down the page, gathering shapes in one SVG string and text as
 * separate canvases. The diagram functions append to that string, return their labels with page
 * positions and report the height they used. At the end the shapes are rasterised once and the
 * text is drawn over them.
 */
#include "HelpPages.h"

#include "CardFaces.h"
#include "CardMarks.h"
#include "Palette.h"
#include "ResourceList.h"
#include "Svg.h"
#include "SvgRaster.h"
#include "TextPainter.h"

#include <stdexcept>

namespace resgen {

namespace {

// The text column runs from x 60 to 900 with its middle at 480. Fixed x values in the diagrams
// below depend on these two numbers.
constexpr double LEFT = 60;
constexpr double COLUMN = 840;

// The panel behind a diagram, as wide as the text column. It has to be appended before the cards,
// because later SVG elements cover earlier ones.
std::string Felt(double top, double height)
{
    return Svg::Rect(LEFT, top, COLUMN, height, 24,
        "fill=\"" + std::string(Palette::FELT) + "\" stroke=\"" + Palette::GOLD_DARK + "\" stroke-width=\"3\"");
}

// A negative suit asks for the back, and the rank is then ignored. (x, y) is the middle of the
// card, since Put anchors there by default.
std::string Card(int suit, int rank, double x, double y, double scale)
{
    return CardFaces::Put(suit < 0 ? CardFaces::Back() : CardFaces::Face(suit, rank), x, y, scale);
}

// A tick or a cross in a circle. The mark is drawn around (0, 0) and then moved, so it shares its
// centre with the circle.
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

// The path may hold both the shaft and the head, the head starting with a second M. Without
// fill="none" a curved shaft would be filled in like a shape.
std::string Arrow(const std::string& d)
{
    return Svg::Path(d,
        "fill=\"none\" stroke=\"" + std::string(Palette::GOLD_LIGHT)
            + "\" stroke-width=\"7\" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
}

} // namespace

// The labels of a diagram are found by position, so their order matters: the table needs five, the
// fitting cards three and the restart one. Card counts, key names and rules are plain text here,
// so a change in the game has to be carried over by hand, in both languages.
std::vector<HelpPages::Page> HelpPages::English()
{
    return {
        { "How to play Vellix",
            {
                { "Your goal",
                    "Be the first to get rid of all your cards. You play the black cards, spades and clubs; "
                    "the computer plays the red ones, hearts and diamonds.",
                    Diagram::None, {} },
                { "The deal",
                    "Each of you gets 26 cards: a face-down stock and a row of four cards lying face up. The two "
                    "piles in the middle belong to both of you.",
                    Diagram::Table, { "Computer", "Stock", "Row", "Piles", "You" } },
                { "No turns, just speed",
                    "You and the computer play at the same time. If the computer covers a pile first, your card "
                    "slides back, so be quick!",
                    Diagram::None, {} },
            } },
        { "Playing cards",
            {
                { "What fits",
                    "A card fits on a pile when it is one rank above or below the top card. King and Ace are "
                    "neighbours, and the suit never matters.",
                    Diagram::Fits, { "Top card", "Fits", "Does not fit" } },
                { "Draw and play",
                    "Tap your stock to turn its top card over into your row (four cards at most). Drag a row card "
                    "onto a pile to play it; a card that does not fit slides back.",
                    Diagram::None, {} },
                { "With the keyboard",
                    "In a match, \u2190 \u2192 choose a row card, Z and X put it on the left or right pile, Space "
                    "draws, and Enter taps the finish panel and the thanks card away. On every screen, Tab, "
                    "Shift+Tab or the arrow keys move between the buttons, Enter or Space presses one, and Esc "
                    "goes back.",
                    Diagram::None, {} },
            } },
        { "Stalls and winning",
            {
                { "When nobody can play",
                    "When neither of you can play or fill up the row, play stops. Tap your stock (or, once it is "
                    "empty, a row card) to put one card on a pile; the computer adds one too, and the race goes on.",
                    Diagram::Restart, { "Tap!" } },
                { "Winning and records",
                    "Play out your whole stock and row first to win; if you both run out in the same restart, "
                    "it is a draw. RECORD on the menu keeps ten statistics, from wins and streaks to your "
                    "longest run on one pile.",
                    Diagram::None, {} },
            } },
    };
}

// Pages, items and diagrams follow the same order as in English, because Make pairs the two lists
// by page number. Neighbouring string literals join without a space, which suits this text; the
// English pieces have to carry their own trailing space.
std::vector<HelpPages::Page> HelpPages::Japanese()
{
    // In the game's own words the face-down stock is the 場札 and the
    // face-up row the 手札, as the messages of the match call them.
    return {
        { "ヴェリクスの遊び方",
            {
                { "目的",
                    "手持ちのカードを、コンピューターより先に全部出し切れば勝ちです。あなたは黒"
                    "（スペードとクラブ）、コンピューターは赤（ハートとダイヤ）のカードを使います。",
                    Diagram::None, {} },
                { "カードの配り方",
                    "おたがいに26枚ずつ持ち、裏向きに積んだ「場札」と、表向きに4枚並べた「手札」に分けます。"
                    "真ん中の2つの台札は、ふたりで使います。",
                    Diagram::Table, { "コンピューター", "場札", "手札", "台札", "あなた" } },
                { "順番はありません",
                    "あなたもコンピューターも同時にカードを出します。先に台札をふさがれると、あなたのカードは"
                    "戻ってしまいます。すばやく出しましょう！",
                    Diagram::None, {} },
            } },
        { "カードの出し方",
            {
                { "出せるカード",
                    "台札のいちばん上のカードと数字がひとつ違えば、そのカードを出せます。KとAもとなり同士です。"
                    "マークは関係ありません。",
                    Diagram::Fits, { "台札の上", "出せる", "出せない" } },
                { "めくる・出す",
                    "場札をタップすると1枚めくって手札に加えます（手札は4枚まで）。手札のカードを台札まで"
                    "ドラッグすると出せます。合わないカードは元の場所に戻ります。",
                    Diagram::None, {} },
                { "キーボードで遊ぶ",
                    "対戦中は\u2190\u2192で手札のカードを選び、Zで左の台札、Xで右の台札に出します。"
                    "Spaceで場札をめくり、EnterでFINISH!やお礼の画面を閉じます。どの画面でも、Tab・"
                    "Shift+Tab・矢印キーでボタンを選び、EnterかSpaceで押します。Escで前の画面に戻ります。",
                    Diagram::None, {} },
            } },
        { "手詰まりと勝ち負け",
            {
                { "どちらも出せなくなったら",
                    "ふたりとも出せるカードがなく、手札も補充できないと、ゲームはいったん止まります。"
                    "場札（なくなったら手札）をタップして1枚を台札に出すと、コンピューターも1枚出して再開です。",
                    Diagram::Restart, { "タップ！" } },
                { "勝ち負けと記録",
                    "場札と手札をすべて出し切った方の勝ち。同じ再開でふたり同時に出し切れば引き分けです。"
                    "メニューのRECORDでは、連勝数や1つの台札に続けて出した最高枚数など、10種類の記録を"
                    "確かめられます。",
                    Diagram::None, {} },
            } },
    };
}

// Shapes go straight into the drawing, while labels are returned as positions for Lay to render as
// text. The result is the panel's height, by which Lay moves on.
double HelpPages::TableDrawing(
    double top, std::string& drawing, std::vector<Label>& labels, const std::vector<std::string>& words)
{
    // The table as the match lays it out, seen from your seat and squeezed
    // in height: the computer's stock top left and its row in the middle at
    // the top, the two piles at the centre, your row at the bottom and your
    // stock bottom right. Across, every place is the table's own x (in
    // design units) shrunk about the middle of the drawing.
    const double height = 540;
    // Cards become 84 × 120. Row places 150 apart shrink by 0.64 to 96, which leaves 12 between
    // neighbouring cards. Raising the card scale alone would soon make them overlap.
    const double scale = 0.6;
    const double shrink = 0.64;
    const double middle = LEFT + COLUMN / 2;
    auto across = [&](double tableX) { return middle + tableX * shrink; };
    drawing += Felt(top, height);
    // Pairs of suit and rank. The computer's suits are 2 and 3, the player's 0 and 1, matching the
    // colours named in the text; {3, 0} is the Ace of diamonds and {1, 12} the King of clubs.
    static const int COMPUTER_ROW[4][2] = { { 2, 2 }, { 3, 8 }, { 2, 10 }, { 3, 0 } };
    static const int PLAYER_ROW[4][2] = { { 0, 5 }, { 1, 12 }, { 0, 1 }, { 1, 7 } };
    static const double ROW_X[4] = { -225, -75, 75, 225 };
    const double computerY = top + 78;
    const double playerY = top + 428;
    // Three backs, each 3 units further right and up than the one before, make a stock look like a
    // stack.
    for (int layer = 0; layer < 3; ++layer) {
        drawing += Card(-1, 0, across(-420) + layer * 3, computerY - layer * 3, scale);
        drawing += Card(-1, 0, across(420) + layer * 3, playerY - layer * 3, scale);
    }
    for (int i = 0; i < 4; ++i) {
        drawing += Card(COMPUTER_ROW[i][0], COMPUTER_ROW[i][1], across(ROW_X[i]), computerY, scale);
        drawing += Card(PLAYER_ROW[i][0], PLAYER_ROW[i][1], across(ROW_X[i]), playerY, scale);
    }
    const double pilesY = top + 262;
    // The Seven of clubs and the Queen of hearts. The player's row can be played on both: the Six
    // of spades or Eight of clubs on the Seven, and the King of clubs on the Queen.
    drawing += Card(1, 6, across(-120), pilesY, scale) + Card(2, 11, across(120), pilesY, scale);
    // The words come in the order computer, stock, row, piles, you. The piles' label is the one
    // not centred: it starts at x 608, just right of the right pile, whose edge is near 599. The
    // labels at playerY + 72 start 12 below the cards, which reach 60 from their middle.
    labels.push_back({ across(470), computerY - 18, words[0], true });
    labels.push_back({ across(420), playerY + 72, words[1], true });
    labels.push_back({ middle, playerY + 72, words[2], true });
    labels.push_back({ across(200), pilesY - 18, words[3], false });
    labels.push_back({ across(-470), playerY - 18, words[4], true });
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
    // Pairs of suit and rank again. The Seven of hearts takes the Six of spades and the Eight of
    // clubs but not the Nine of spades. The King of diamonds takes the Ace and the Queen but not
    // the Jack. The last row shows that an Ace does not fit on an Ace.
    static const Example EXAMPLES[3] = {
        { { 2, 6 }, { { 0, 5 }, { 1, 7 } }, { 0, 8 } },
        { { 3, 12 }, { { 1, 0 }, { 0, 11 } }, { 1, 10 } },
        { { 2, 0 }, { { 0, 12 }, { 1, 1 } }, { 0, 0 } },
    };
    const double rowHeight = 122;
    // 58 units for the column headings, three rows and a small margin give 430. A card is 104 high
    // at this scale, so 18 remain between rows.
    const double height = 58 + 3 * rowHeight + 6;
    const double scale = 0.52;
    drawing += Felt(top, height);
    // The dashed line at x 600 separates the fitting cards, which end near 526, from the misfits,
    // which begin near 694.
    drawing += Svg::Path(Svg::Format("M600,%.1f L600,%.1f", top + 60, top + height - 14),
        "stroke=\"#ffffff\" stroke-opacity=\"0.5\" stroke-width=\"2\" stroke-dasharray=\"10 8\"");
    for (int row = 0; row < 3; ++row) {
        const Example& example = EXAMPLES[row];
        // The middle of the row: top + 119 for the first, then 122 further down each time.
        const double y = top + 58 + rowHeight / 2 + row * rowHeight;
        drawing += Card(example.top[0], example.top[1], 150, y, scale);
        drawing += Arrow(Svg::Format("M222,%.1f L282,%.1f M266,%.1f L284,%.1f L266,%.1f", y, y, y - 14, y, y + 14));
        for (int fit = 0; fit < 2; ++fit) {
            // The two fitting cards stand at x 360 and 490. Each badge sits 32 right and 40 down
            // from its card's middle, over the lower right corner.
            const double x = 360 + fit * 130;
            drawing += Card(example.fits[fit][0], example.fits[fit][1], x, y, scale) + Badge(x + 32, y + 40, true);
        }
        drawing += Card(example.miss[0], example.miss[1], 730, y, scale) + Badge(762, y + 40, false);
    }
    // Headings are centred over their columns; 425 is halfway between the two fitting cards at 360
    // and 490.
    labels.push_back({ 150, top + 10, words[0], true });
    labels.push_back({ 425, top + 10, words[1], true });
    labels.push_back({ 730, top + 10, words[2], true });
    return height;
}

double HelpPages::RestartDrawing(
    double top, std::string& drawing, std::vector<Label>& labels, const std::vector<std::string>& words)
{
    // A stall ends with one fresh card from each stock: yours goes on one
    // pile, the computer's on the other, at the same moment.
    const double height = 200;
    const double scale = 0.42;
    drawing += Felt(top, height);
    const double yours[2] = { 160, top + 128 };
    const double theirs[2] = { 800, top + 80 };
    for (int layer = 0; layer < 3; ++layer) {
        drawing += Card(-1, 0, yours[0] + layer * 3, yours[1] - layer * 3, scale);
        drawing += Card(-1, 0, theirs[0] + layer * 3, theirs[1] - layer * 3, scale);
    }
    // Two rings around the middle back of your stock mark the place to tap, the outer one fainter.
    // With radius 64 around top + 125 the outer ring reaches top + 189 and stays inside the
    // 200-unit panel.
    for (int ring = 0; ring < 2; ++ring) {
        drawing += Svg::Circle(yours[0] + 3, yours[1] - 3, 52 + ring * 12,
            "fill=\"none\" stroke=\"" + std::string(Palette::GOLD_LIGHT) + "\" stroke-width=\"3\" opacity=\""
                + (ring == 0 ? "0.9" : "0.45") + "\"");
    }
    // The two piles, which the arrows below must reach without crossing the wrong card.
    drawing += Card(3, 3, 410, top + 100, scale) + Card(0, 8, 550, top + 100, scale);
    // From your stock to the right pile. The curve dips to about top + 180 and so passes beneath
    // the left pile, whose lower edge is at top + 142. The last two segments form the head.
    drawing += Arrow(Svg::Format("M236,%.1f C320,%.1f 440,%.1f 500,%.1f M482,%.1f L502,%.1f L494,%.1f", top + 150,
        top + 190, top + 190, top + 152, top + 150, top + 151, top + 171));
    // From the computer's stock to the left pile, rising to about top + 25 to pass above the right
    // pile, whose upper edge is at top + 58.
    drawing += Arrow(Svg::Format("M724,%.1f C640,%.1f 520,%.1f 460,%.1f M478,%.1f L458,%.1f L466,%.1f", top + 58,
        top + 16, top + 16, top + 46, top + 50, top + 47, top + 27));
    labels.push_back({ 160, top + 8, words[0], true });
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

// Lays out one page from top to bottom and returns it as a finished picture. Throws when the
// content runs past the space allowed.
Canvas HelpPages::Lay(const Page& page, TextPainter& text, int pageIndex)
{
    // The names paper and band are what the url(#…) fills below refer to. The band's gradient runs
    // from y 30 to 140, exactly the height of the title bar.
    std::string drawing = Svg::LinearGradient("paper", "#fffaf0", "#f5e8cc", 0, 0, 0, HEIGHT)
        + Svg::LinearGradient("band", "#1f8a5a", "#0f5a3a", 0, 30, 0, 140);
    drawing += Svg::Rect(4, 4, WIDTH - 8, HEIGHT - 8, 36,
        "fill=\"url(#paper)\" stroke=\"" + std::string(Palette::GOLD) + "\" stroke-width=\"6\"");
    drawing += Svg::Rect(30, 30, WIDTH - 60, 110, 24,
        "fill=\"url(#band)\" stroke=\"" + std::string(Palette::GOLD) + "\" stroke-width=\"3\"");

    struct Placed {
        Canvas picture;
        int x;
        int y;
    };
    // Text waits here until the shapes have been rasterised, as it has to lie on top of them.
    std::vector<Placed> words;
    const TextStyle title = TextStyle::Plain(52, Palette::WHITE, true);
    const Canvas titleLine = text.Line(page.title, title);
    // Centred on y 85, the middle of the title bar, which starts at 30 and is 110 high.
    words.push_back({ titleLine.Copy(), (WIDTH - titleLine.Width()) / 2, 85 - titleLine.Height() / 2 });

    const TextStyle heading = TextStyle::Plain(40, Palette::GREEN_INK, true);
    const TextStyle paragraph = TextStyle::Plain(32, Palette::INK);
    TextStyle label = TextStyle::Display(FontFace::Sans, 30, 2, { 10, 50, 32, 255 });
    label.colour = Palette::WHITE;

    // The top of the next thing to be placed; it starts 32 below the title bar.
    double y = 172;
    int bullet = 0;
    for (const Item& item : page.items) {
        // Bullets run through the four suits in order and begin again with spades on each page,
        // all in the same red. At 0.34 the mark is 34 wide, leaving 14 before the heading.
        drawing += Svg::Placed(CardMarks::Suit(bullet++ % 4, Palette::RED), LEFT, y + 10, 0.34);
        Canvas headingLine = text.Line(item.heading, heading);
        words.push_back({ std::move(headingLine), static_cast<int>(LEFT + 48), static_cast<int>(y) });
        y += 64;
        Canvas block = text.Block(item.paragraph, paragraph, static_cast<int>(COLUMN), 48, TextAlign::Left);
        // Read before the move below, after which the block's own size can no longer be relied on.
        const int blockHeight = block.Height();
        words.push_back({ std::move(block), static_cast<int>(LEFT), static_cast<int>(y) });
        y += blockHeight + 18;
        if (item.diagram != Diagram::None) {
            std::vector<Label> labels;
            // Moves past the diagram plus a gap of 30. The table, for example, takes 540 + 30, and
            // the 14 after each item comes on top.
            y += Draw(item.diagram, item.labels, y, drawing, labels) + 30;
            for (const Label& place : labels) {
                Canvas line = text.Line(place.words, label);
                // A centred label gives its middle, so half the rendered width is taken off;
                // otherwise x is already its left edge.
                const int x = static_cast<int>(place.isCentred ? place.x - line.Width() / 2 : place.x);
                words.push_back({ std::move(line), x, static_cast<int>(place.y) });
            }
        }
        y += 14;
    }
    // The last page has its own limit, which keeps the space for the buttons free. y already
    // includes the gap after the last item, so the text itself ends a little higher than the
    // number in the message.
    if (pageIndex == ResourceList::HELP_PAGES - 1 && y > LAST_PAGE_BOTTOM) {
        throw std::runtime_error("the last help page runs into the other-games buttons (ends at y "
            + std::to_string(static_cast<int>(y)) + ")");
    }
    if (y > HEIGHT - 30) {
        throw std::runtime_error("help page " + std::to_string(pageIndex) + " is too long for its picture");
    }
    // One drawing unit is one pixel here, so the text positions collected above fit the shapes
    // without conversion.
    Canvas picture = SvgRaster::Render(Svg::Document(WIDTH, HEIGHT, drawing), WIDTH, HEIGHT);
    for (const Placed& place : words) {
        picture.Draw(place.picture, place.x, place.y);
    }
    return picture;
}

// The page number indexes both lists without a check, so each language must supply at least
// HELP_PAGES pages. Pages beyond that number would not be drawn.
void HelpPages::Make(TextPainter& text, const PictureSink& add)
{
    const std::vector<Page> japanese = Japanese();
    const std::vector<Page> english = English();
    for (int page = 0; page < ResourceList::HELP_PAGES; ++page) {
        add(ResourceList::HelpPage("jp", page), Lay(japanese[page], text, page));
        add(ResourceList::HelpPage("en", page), Lay(english[page], text, page));
    }
}

} // namespace resgen
