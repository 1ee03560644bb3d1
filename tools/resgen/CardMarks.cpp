/*
 * Turns suit and rank numbers into SVG fragments and keeps no state between calls. Suit returns
 * filled shapes in the colour it is given, while Rank looks up a letter, takes its bare path data
 * from Letter and adds the stroke attributes. The fragments stay in their own small boxes, so a
 * caller has to scale and place them.
 */
#include "CardMarks.h"

#include "Svg.h"

namespace resgen {

std::string CardMarks::Suit(int suit, const std::string& fill)
{
    // The parts of a club share this one paint, so with an opaque fill the overlapping circles and
    // stem merge into a single silhouette.
    const std::string paint = "fill=\"" + fill + "\"";
    switch (suit) {
    case 0:
        return Svg::Path("M50,3 C60,22 95,38 95,62 C95,76 85,85 72,85 C64,85 57,81 53,75 C54,85 58,92 67,98 "
                         "L33,98 C42,92 46,85 47,75 C43,81 36,85 28,85 C15,85 5,76 5,62 C5,38 40,22 50,3 Z",
            paint);
    case 1:
        return Svg::Circle(50, 27, 21, paint) + Svg::Circle(26, 60, 21, paint) + Svg::Circle(74, 60, 21, paint)
            + Svg::Circle(50, 54, 12, paint)
            + Svg::Path("M46,58 C46,78 42,90 33,98 L67,98 C58,90 54,78 54,58 Z", paint);
    case 2:
        return Svg::Path("M50,93 C38,78 4,60 4,32 C4,14 17,5 30,5 C40,5 47,11 50,20 C53,11 60,5 70,5 "
                         "C83,5 96,14 96,32 C96,60 62,78 50,93 Z",
            paint);
    // Diamonds, suit 3. Any other number outside 0 to 2 also ends up here, as the range is not
    // checked.
    default:
        return Svg::Path("M50,2 C58,20 72,38 86,50 C72,62 58,80 50,98 C42,80 28,62 14,50 C28,38 42,20 50,2 Z", paint);
    }
}

// Returns only the path data, without an element or paint; Rank supplies both. K is the default
// case, so an unknown character is drawn as a K.
std::string CardMarks::Letter(char letter)
{
    switch (letter) {
    case 'A':
        return "M5,98 L30,2 L55,98 M14,64 L46,64";
    case '2':
        return "M7,24 C7,10 17,2 30,2 C44,2 53,11 53,24 C53,42 36,56 7,98 L55,98";
    case '3':
        return "M7,12 C13,5 21,2 30,2 C44,2 52,11 52,24 C52,37 42,46 27,46 C44,46 55,55 55,72 C55,89 44,98 "
               "29,98 C19,98 11,94 5,87";
    case '4':
        return "M42,98 L42,2 L4,70 L57,70";
    case '5':
        return "M51,3 L13,3 L9,45 C15,40 22,38 30,38 C46,38 55,50 55,68 C55,87 44,98 28,98 C18,98 10,94 5,88";
    case '6':
        return "M50,9 C45,4 38,2 31,2 C15,2 6,20 6,52 C6,84 15,98 31,98 C46,98 55,87 55,70 C55,53 45,43 31,43 "
               "C18,43 9,51 6,60";
    case '7':
        return "M5,3 L55,3 L22,98";
    case '8':
        return "M30,46 C17,46 9,38 9,24 C9,11 18,2 30,2 C42,2 51,11 51,24 C51,38 43,46 30,46 C15,46 6,57 6,72 "
               "C6,88 16,98 30,98 C44,98 54,88 54,72 C54,57 45,46 30,46 Z";
    case '9':
        return "M10,91 C15,96 22,98 29,98 C45,98 54,80 54,48 C54,16 45,2 29,2 C14,2 6,13 6,30 C6,47 15,57 29,57 "
               "C42,57 51,49 54,40";
    case '0':
        return "M30,2 C13,2 6,24 6,50 C6,76 13,98 30,98 C47,98 54,76 54,50 C54,24 47,2 30,2 Z";
    case '1':
        return "M12,20 L34,3 L34,98";
    case 'J':
        return "M20,3 L55,3 M42,3 L42,70 C42,89 34,98 22,98 C11,98 5,91 4,80";
    case 'Q':
        return "M30,2 C13,2 5,24 5,48 C5,74 13,94 30,94 C47,94 55,74 55,48 C55,24 47,2 30,2 Z M34,72 L57,100";
    default:
        return "M9,2 L9,98 M54,2 L9,64 M25,46 L56,98";
    }
}

std::string CardMarks::Rank(int rank, const std::string& ink, double strokeWidth)
{
    // The rank is the index: 0 gives A, 8 gives 9, 10 gives J and 12 gives K. The question mark
    // only keeps the place of rank 9, which has no single letter and is handled before the lookup.
    static const char* const LETTERS = "A23456789?JQK";
    const std::string stroke = "fill=\"none\" stroke=\"" + ink + "\" stroke-width=\"" + Svg::N(strokeWidth)
        + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    // Each group is scaled first and then moved. The 1 spans x 12 to 34, which becomes about -1 to
    // 11, and the 0 spans 6 to 54, which becomes about 30 to 58, so the two stay apart.
    if (rank == 9) {
        // Ten: two letters squeezed into one letter's box.
        return "<g transform=\"translate(-8 0) scale(0.55 1)\">" + Svg::Path(Letter('1'), stroke) + "</g>"
            + "<g transform=\"translate(26 0) scale(0.6 1)\">" + Svg::Path(Letter('0'), stroke) + "</g>";
    }
    return Svg::Path(Letter(LETTERS[rank]), stroke);
}

} // namespace resgen
