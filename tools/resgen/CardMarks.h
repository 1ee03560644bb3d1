#pragma once

#include <string>

namespace resgen {

// The marks printed on cards: the four suit shapes and the rank letters.
// Both are our own outlines: a suit fills the box 0 … 100 around its centre
// (50, 50); a rank is a stroked letter in the box 0 … 60 × 0 … 100, drawn as
// lines so that it stays crisp at the corner size of a phone card.
class CardMarks {
public:
    // Suit order of the card names: 0 spades, 1 clubs, 2 hearts, 3 diamonds.
    static bool IsRed(int suit) { return suit >= 2; }
    static const char* InkOf(int suit) { return IsRed(suit) ? "#c8202f" : "#1b1b24"; }

    static std::string Suit(int suit, const std::string& fill);
    // The rank 0 (Ace) … 12 (King) as stroked letters; "10" is two narrow
    // letters in the same box.
    static std::string Rank(int rank, const std::string& ink, double strokeWidth = 12.0);

private:
    static std::string Letter(char letter);
};

} // namespace resgen
