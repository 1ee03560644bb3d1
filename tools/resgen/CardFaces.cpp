/*
 * Builds playing-card artwork as strings of SVG elements, on a card 140 by 200 units centred on
 * (70, 100). Face starts from Blank, adds Pips or Court by rank and puts Corners on top; Court
 * draws one half through Figure and repeats it turned round. Ranks run from 0 for the ace to 12
 * for the King, suits from 0 to 3. Elements are painted in string order, so the order of appending
 * decides what covers what.
 */
#include "CardFaces.h"

#include "CardMarks.h"
#include "Svg.h"

#include <utility>
#include <vector>

namespace resgen {

namespace {

const char* const GOLD = "#e2b13c";
const char* const SKIN = "#f6d8b8";
const char* const LINE = "#4a3626";

std::string Fill(const std::string& colour) { return "fill=\"" + colour + "\""; }

std::string FillStroke(const std::string& colour, const std::string& stroke, double width)
{
    return "fill=\"" + colour + "\" stroke=\"" + stroke + "\" stroke-width=\"" + Svg::N(width) + "\"";
}

// The explicit fill of none matters: SVG would otherwise fill even an open path with black.
std::string Stroke(const std::string& colour, double width)
{
    return "fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Svg::N(width)
        + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& attributes)
{
    return "<ellipse cx=\"" + Svg::N(cx) + "\" cy=\"" + Svg::N(cy) + "\" rx=\"" + Svg::N(rx) + "\" ry=\"" + Svg::N(ry)
        + "\" " + attributes + "/>";
}

// Half-turn about the card's centre: the lower half of a double-ended card.
std::string Turned(const std::string& body) { return "<g transform=\"rotate(180 70 100)\">" + body + "</g>"; }

} // namespace

std::string CardFaces::Blank()
{
    // The inset of 0.75 is half the stroke width, so the outline's outer edge falls exactly on the
    // card's edge.
    return Svg::Rect(0.75, 0.75, WIDTH - 1.5, HEIGHT - 1.5, 11, FillStroke("#fffdf7", "#8d8a84", 1.5));
}

std::string CardFaces::Face(int suit, int rank)
{
    std::string body = Blank();
    if (rank >= 10) {
        body += Court(suit, rank);
    } else {
        body += Pips(suit, rank);
    }
    return body + Corners(suit, rank);
}

std::string CardFaces::Corners(int suit, int rank)
{
    const std::string corner = Svg::Placed(CardMarks::Rank(rank, CardMarks::InkOf(suit), 12.5), 8, 9, 0.25)
        + Svg::Placed(CardMarks::Suit(suit, CardMarks::InkOf(suit)), 7.5, 37, 0.16);
    return corner + Turned(corner);
}

std::string CardFaces::Pip(int suit, double cx, double cy, double size)
{
    // Centres the mark on the origin first, so that the half-turn below spins it in place: size 27
    // gives scale 0.27 and offset -13.5. The + 1 in the test keeps a pip in the middle row, at y =
    // 100, upright.
    const std::string pip
        = Svg::Placed(CardMarks::Suit(suit, CardMarks::InkOf(suit)), -size / 2, -size / 2, size / 100);
    // Pips on the lower half stand upside down, as on a printed card.
    return Svg::Placed(pip, cx, cy, 1.0, cy > HEIGHT / 2 + 1 ? 180.0 : 0.0);
}

std::string CardFaces::Pips(int suit, int rank)
{
    // The ace returns here, which is why entry 0 of the table is empty. The other ranks index the
    // table directly and must be 1 to 9.
    if (rank == 0) {
        return Svg::Circle(70, 100, 46, Stroke(CardMarks::InkOf(suit), 1.2) + " opacity=\"0.35\"")
            + Pip(suit, 70, 100, 74);
    }
    // The standard layouts: columns left, centre, right; rows as fractions
    // of the pip field from top (0) to bottom (1).
    static const std::vector<std::vector<std::pair<int, double>>> LAYOUTS = {
        {},
        { { 1, 0 }, { 1, 1 } },
        { { 1, 0 }, { 1, 0.5 }, { 1, 1 } },
        { { 0, 0 }, { 2, 0 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 0.5 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 0, 0.5 }, { 2, 0.5 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 0.25 }, { 0, 0.5 }, { 2, 0.5 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 0.25 }, { 0, 0.5 }, { 2, 0.5 }, { 1, 0.75 }, { 0, 1 }, { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 0, 1.0 / 3 }, { 2, 1.0 / 3 }, { 1, 0.5 }, { 0, 2.0 / 3 }, { 2, 2.0 / 3 }, { 0, 1 },
            { 2, 1 } },
        { { 0, 0 }, { 2, 0 }, { 1, 1.0 / 6 }, { 0, 1.0 / 3 }, { 2, 1.0 / 3 }, { 0, 2.0 / 3 }, { 2, 2.0 / 3 },
            { 1, 5.0 / 6 }, { 0, 1 }, { 2, 1 } },
    };
    static const double COLUMNS[3] = { 45, 70, 95 };
    const double top = 43;
    const double bottom = 157;
    // Nine and ten pips have outer rows only 38 units apart, against 57 for six to eight, so they
    // are drawn smaller.
    const double size = rank >= 8 ? 25 : 27;
    std::string body;
    for (const auto& [column, row] : LAYOUTS[rank]) {
        // Turns the row fraction into card units: 0 is y = 43, 1/3 is 81 and 1 is 157, evenly
        // spread about the middle at 100.
        body += Pip(suit, COLUMNS[column], top + (bottom - top) * row, size);
    }
    return body;
}

std::string CardFaces::Court(int suit, int rank)
{
    const std::string ink = CardMarks::InkOf(suit);
    std::string body = Svg::Rect(25, 21, 90, 158, 4, FillStroke("#fbf1d9", ink, 1.3));
    // The figure is 79 units high and starts at y = 21, so it ends at y = 100, where its turned
    // copy begins.
    const std::string half
        = Svg::Placed(Figure(suit, rank), 25, 21) + Svg::Placed(CardMarks::Suit(suit, ink), 29, 25, 0.15);
    body += half + Turned(half);
    body += Svg::Path("M25,100 L115,100", Stroke(ink, 1.0));
    return body;
}

std::string CardFaces::Figure(int suit, int rank)
{
    // One half of a court card in a 90 × 79 box: a bust with its headgear
    // and the thing it holds. The King wears a pointed crown, a white beard
    // and a sword; the Queen a tiara, long hair and a flower; the Jack a
    // feathered cap and a halberd.
    const bool isRed = CardMarks::IsRed(suit);
    const std::string robe = isRed ? "#c8202f" : "#27386a";
    const std::string accent = isRed ? "#2b4f9e" : "#c8202f";
    // Only the Queen's hair depends on the suit: fair for red, brown for black.
    const std::string hair = rank == 12 ? "#e4ddd0" : rank == 11 ? (isRed ? "#e0a93a" : "#6e3b1f") : "#5a3418";
    std::string f;
    // The sword and halberd go in before the robe, which covers them where they overlap; the
    // Queen's flower is added near the end and lies in front.
    if (rank == 12) {
        f += Svg::Path("M75,6 L75,70", Stroke("#9aa3ae", 3.2)) + Svg::Path("M69,56 L81,56", Stroke(GOLD, 3))
            + Svg::Circle(75, 6, 2.2, Fill(GOLD));
    } else if (rank == 10) {
        // The halberd starts below the frame's suit mark.
        f += Svg::Path("M13,28 L13,79", Stroke("#7a5230", 2.6))
            + Svg::Path("M13,31 C20,33 23,39 22,46 C18,43 15,43 13,45 Z", FillStroke("#b9c1cb", LINE, 0.6))
            + Svg::Path("M13,24 L13,30", Stroke("#9aa3ae", 2));
    }
    // Added before the robe, neck and face so that the long hair hangs behind them.
    if (rank == 11) {
        f += Svg::Path("M31,32 C28,14 64,14 61,32 L64,56 C58,54 56,48 56,42 L36,42 C36,48 34,54 28,56 Z",
            FillStroke(hair, LINE, 0.6));
    }
    f += Svg::Path("M11,79 C12,63 23,54 45,54 C67,54 78,63 79,79 Z", FillStroke(robe, LINE, 0.7));
    f += Svg::Path("M40,60 L50,60 L53,79 L37,79 Z", Fill(GOLD));
    for (int dot = 0; dot < 4; ++dot) {
        // The two x values add up to 90, so the dots climb both sides in mirror image about x =
        // 45.
        f += Svg::Circle(22 + dot * 3.5, 76 - dot * 3.2, 1.1, Fill(GOLD))
            + Svg::Circle(68 - dot * 3.5, 76 - dot * 3.2, 1.1, Fill(GOLD));
    }
    f += Svg::Rect(0, 74, 90, 5, 0, FillStroke(GOLD, LINE, 0.5));
    for (int diamond = 0; diamond < 6; ++diamond) {
        // Scale 0.05 makes each diamond 5 units, the height of the hem; subtracting 2.5 centres
        // them at x = 8, 23 and so on to 83.
        f += Svg::Placed(CardMarks::Suit(3, accent), 8 + diamond * 15 - 2.5, 74, 0.05);
    }
    f += Svg::Rect(40.5, 42, 9, 11, 2, Fill(SKIN));
    if (rank == 12) {
        f += Svg::Path("M23,58 C33,49 57,49 67,58 C57,64 33,64 23,58 Z", FillStroke("#ffffff", LINE, 0.6))
            + Svg::Circle(33, 58, 1.1, Fill("#1b1b24")) + Svg::Circle(45, 59, 1.1, Fill("#1b1b24"))
            + Svg::Circle(57, 58, 1.1, Fill("#1b1b24"));
    } else if (rank == 11) {
        f += Svg::Path("M30,56 C38,53 52,53 60,56 L45,70 Z", FillStroke(GOLD, LINE, 0.5))
            + Svg::Circle(45, 62, 2, Fill(accent));
    } else {
        f += Svg::Path("M30,56 C38,52 52,52 60,56 C54,61 36,61 30,56 Z", FillStroke(accent, LINE, 0.5));
    }
    // The face must precede the eyes, mouth, beard, hair and headgear, which are painted over it.
    f += Ellipse(45, 31, 13, 14.5, FillStroke(SKIN, LINE, 0.7));
    f += Svg::Circle(40.5, 30, 1.4, Fill("#2a2a2a")) + Svg::Circle(49.5, 30, 1.4, Fill("#2a2a2a"));
    if (rank == 12) {
        f += Svg::Path("M34,34 C34,51 56,51 56,34 C53,41 49,43 45,43 C41,43 37,41 34,34 Z", FillStroke(hair, LINE, 0.5))
            + Svg::Path("M41,38 C43,39.5 47,39.5 49,38", Stroke(LINE, 1.0))
            + Svg::Path("M33,27 C33,21 57,21 57,27 L57,33 C55,28 35,28 33,33 Z", FillStroke(hair, LINE, 0.5))
            + Svg::Path("M32,24 L31,7 L38,15 L45,3 L52,15 L59,7 L58,24 Z", FillStroke(GOLD, "#8a6a1a", 0.7))
            + Svg::Circle(45, 17, 2.2, Fill(accent)) + Svg::Circle(37, 20, 1.4, Fill(accent))
            + Svg::Circle(53, 20, 1.4, Fill(accent));
    } else if (rank == 11) {
        f += Svg::Path("M42,38 C44,39.5 46,39.5 48,38", Stroke("#b03040", 1.1))
            + Svg::Path("M33,26 C34,17 56,17 57,26 C51,23 39,23 33,26 Z", FillStroke(hair, LINE, 0.5))
            + Svg::Path("M34,21 C38,11 52,11 56,21 C50,17 40,17 34,21 Z", FillStroke(GOLD, "#8a6a1a", 0.6))
            + Svg::Circle(45, 12, 2.6, Fill(accent)) + Svg::Circle(38, 16, 1.3, Fill("#ffffff"))
            + Svg::Circle(52, 16, 1.3, Fill("#ffffff"));
        f += Svg::Path("M16,79 C15,70 14,64 15,58", Stroke("#3f7a3a", 1.4));
        for (int petal = 0; petal < 5; ++petal) {
            // Each petal is an ellipse centred 4 units above the origin and turned 72 degrees
            // further than the last, so five make a full circle round (15, 56).
            f += Svg::Placed(Ellipse(0, -4, 2.6, 4, Fill(accent)), 15, 56, 1.0, petal * 72.0);
        }
        f += Svg::Circle(15, 56, 2, Fill(GOLD));
    } else {
        f += Svg::Path("M42,38 C44,39.5 46,39.5 48,38", Stroke(LINE, 1.0))
            + Svg::Path("M33,30 C33,21 57,21 57,30 C52,26 38,26 33,30 Z", FillStroke(hair, LINE, 0.5))
            + Svg::Path("M30,26 C28,13 62,11 62,25 C54,22 38,22 30,26 Z", FillStroke(accent, LINE, 0.6))
            + Svg::Path("M58,19 C66,8 76,4 84,3 C78,10 70,17 61,23 Z", FillStroke(GOLD, "#8a6a1a", 0.5));
    }
    return f;
}

std::string CardFaces::Put(
    const std::string& card, double x, double y, double scale, double degrees, double anchorX, double anchorY)
{
    // SVG applies these transforms from right to left: the anchor moves to the origin, then the
    // card is scaled, turned and moved, so the anchor lands on (x, y) at any scale or angle. The
    // shadow lies under the card inside the same group, so it turns with it; it shows 1 unit past
    // the right edge and 3 past the bottom.
    return "<g transform=\"translate(" + Svg::N(x) + " " + Svg::N(y) + ") rotate(" + Svg::N(degrees) + ") scale("
        + Svg::N(scale) + ") translate(" + Svg::N(-anchorX) + " " + Svg::N(-anchorY) + ")\">"
        + Svg::Rect(3, 5, WIDTH - 2, HEIGHT - 2, 11, "fill=\"#000000\" opacity=\"0.22\"") + card + "</g>";
}

std::string CardFaces::Back()
{
    // A deep blue field of small diamonds inside a white margin, with a gold
    // medallion carrying the game's V.
    std::string body = Blank();
    body += Svg::Rect(8, 8, 124, 184, 7, FillStroke("#1f3b7a", "#d9b454", 1.4));
    for (int row = 0; row < 14; ++row) {
        for (int column = 0; column < 10; ++column) {
            // Odd rows shift by half a step. Their tenth diamond would be centred at 132.75,
            // beyond the panel's right edge at 132, and is skipped; even rows end at 126.5 and
            // keep all ten.
            const double cx = 14 + column * 12.5 + (row % 2) * 6.25;
            const double cy = 15 + row * 13;
            if (cx > 128 || cy > 186) {
                continue;
            }
            body += Svg::Path(
                Svg::Format("M%.2f,%.2f l5,5 l-5,5 l-5,-5 Z", cx, cy - 5), Fill(row % 2 == 0 ? "#3a62b3" : "#2d4f98"));
        }
    }
    body += Svg::Rect(12, 12, 116, 176, 5, Stroke("#d9b454", 0.8));
    // The filled medallion follows the diamonds so that it hides them behind the V and the suit
    // marks.
    body += Ellipse(70, 100, 32, 42, FillStroke("#1f3b7a", "#e2b13c", 2.4));
    body += Ellipse(70, 100, 27, 37, Stroke("#e2b13c", 0.8));
    body += Svg::Path("M55,80 L70,121 L85,80", Stroke("#f2cf6b", 5.5));
    for (int suit = 0; suit < 4; ++suit) {
        static const double SPOTS[4][2] = { { 70, 66 }, { 45, 100 }, { 95, 100 }, { 70, 134 } };
        // Scale 0.08 makes a mark 8 units wide, so subtracting 4 centres it on its spot.
        body += Svg::Placed(CardMarks::Suit(suit, "#e2b13c"), SPOTS[suit][0] - 4, SPOTS[suit][1] - 4, 0.08);
    }
    return body;
}

} // namespace resgen
