#pragma once

#include "Data.h"

#include <string>
#include <string_view>

// The card names: a suit letter (s spades, c clubs, h hearts, d diamonds)
// and the rank plus one as two digits, so card index 0 (the Ace of spades)
// is "s01", 13 is "c01" and 51 (the King of diamonds) is "d13". A card on
// the table is nothing but a node named so, and its picture is named the
// same; the deck's name table, the picture generator and the self-play bot
// all write and read the names here. Only a header, so the picture
// generator, which draws the faces before any game is built, shares it.
class CardName {
public:
    static constexpr std::string_view SUIT_LETTERS = "schd";

    // The name of card index 0 ... 51.
    static std::string Of(int index)
    {
        const int number = index % Data::TRUMP_KIND + 1;
        std::string name(1, SUIT_LETTERS[static_cast<size_t>(index / Data::TRUMP_KIND)]);
        name += static_cast<char>('0' + number / 10);
        name += static_cast<char>('0' + number % 10);
        return name;
    }

    // The card index that a name stands for, exactly as Of writes it (the
    // same letters, the same case, both digits); -1 for any other name: the
    // back "z01", a pile, "S01", "s1".
    static int IndexOf(std::string_view name)
    {
        if (name.size() != 3 || !IsDigit(name[1]) || !IsDigit(name[2]))
            return -1;
        const size_t suit = SUIT_LETTERS.find(name[0]);
        const int number = (name[1] - '0') * 10 + (name[2] - '0');
        if (suit == std::string_view::npos || number < 1 || number > Data::TRUMP_KIND)
            return -1;
        return static_cast<int>(suit) * Data::TRUMP_KIND + number - 1;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
};
