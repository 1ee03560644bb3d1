#pragma once

#include "PictureSink.h"

#include <string>

namespace resgen {

class TextPainter;

// The interface pieces the screens are built from: buttons, the message
// panel, the framed window and its four corner ornaments, page arrows and
// dots, the guide arrow, the pile slot, the finish banner and the result
// badges with their sparkle, and the plain white shade. Captions of buttons
// are text nodes of the templates, so the buttons carry no words; the
// banner and badges do, because their words are part of the picture.
class InterfacePieces {
public:
    static void Make(TextPainter& text, const PictureSink& add);

private:
    static std::string ButtonBody(double width, double height, bool isPressed);
    static std::string Corner();
    static std::string Arrow();
    static std::string PileSlot();
    static std::string Ribbon(const std::string& colour, const std::string& dark);
    static void MakeRibbons(TextPainter& text, const PictureSink& add);
};

} // namespace resgen
