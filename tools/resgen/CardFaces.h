#pragma once

#include <string>

namespace resgen {

// The 52 card faces and the back, as SVG fragments in card units (0 … 140 ×
// 0 … 200). The same fragment becomes the card picture itself and the small
// cards drawn on the title and the help pages, so the game shows one deck.
// A face carries its rank and suit in the top-left and, turned, the
// bottom-right corner; 2 to 10 have the usual pip layouts, the Ace one large
// pip, and Jack, Queen and King a double-ended figure.
class CardFaces {
public:
    static constexpr double WIDTH = 140.0;
    static constexpr double HEIGHT = 200.0;

    static std::string Face(int suit, int rank);
    static std::string Back();
    // A face or back put on a larger drawing: its card point (anchorX,
    // anchorY) lands on (x, y), scaled and turned about that point, with a
    // soft shadow under it.
    static std::string Put(const std::string& card, double x, double y, double scale, double degrees = 0.0,
        double anchorX = WIDTH / 2, double anchorY = HEIGHT / 2);

private:
    static std::string Blank();
    static std::string Corners(int suit, int rank);
    static std::string Pips(int suit, int rank);
    static std::string Pip(int suit, double cx, double cy, double size);
    static std::string Court(int suit, int rank);
    static std::string Figure(int suit, int rank);
};

} // namespace resgen
