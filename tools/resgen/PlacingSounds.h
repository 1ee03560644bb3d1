#pragma once

#include <vector>

namespace resgen {

// The card-placing sounds "0" … "6": a soft tap of the card on the pile
// with a chime after it. Each step of the series climbs one note of a major
// pentatonic scale from C5 and rings a little brighter, so a run of cards
// on one pile is heard as a rising phrase.
class PlacingSounds {
public:
    static constexpr double LENGTH = 0.45;

    static std::vector<float> Make(int step);

private:
    static int NoteOf(int step);
};

} // namespace resgen
