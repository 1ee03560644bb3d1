#pragma once

#include "CardName.h"
#include "GameLanguages.h"

#include <string>
#include <vector>

namespace resgen {

// One generated picture: its resource path (no extension) and native size.
struct PictureEntry {
    std::string path;
    int width = 0;
    int height = 0;
};

// The one list of every generated picture and sound, as agreed in
// resources/README.md, with a title and three help pages for every language
// the game speaks. The generator refuses to finish when it has not made
// exactly these at exactly these sizes, and the resource tests read the same
// list to check the build's tree, so a path is never written down twice.
class ResourceList {
public:
    static constexpr int CARD_WIDTH = 140;
    static constexpr int CARD_HEIGHT = 200;
    static constexpr int HELP_PAGES = 3;
    static constexpr int PLACING_SOUNDS = 7;

    // The face of a card, named as the game names the card.
    static std::string CardPicture(int suit, int rank)
    {
        return "Trumps/" + CardName::Of(suit * Data::TRUMP_KIND + rank);
    }

    // The desktop's sizes, and 192 for the web app's manifest.
    static std::vector<int> IconSizes() { return { 16, 32, 48, 64, 128, 192, 256, 512 }; }
    // The web app's icon that a phone may crop to any shape: the artwork
    // within the middle 80 %, the background out to the edges.
    static std::string MaskableIcon() { return "Icons/vellix_maskable_512"; }
    static constexpr int MASKABLE_ICON_SIZE = 512;

    static std::vector<PictureEntry> Pictures(const GameLanguages& languages)
    {
        std::vector<PictureEntry> list;
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 0; rank < 13; ++rank) {
                list.push_back({ CardPicture(suit, rank), CARD_WIDTH, CARD_HEIGHT });
            }
        }
        list.push_back({ "Trumps/z01", CARD_WIDTH, CARD_HEIGHT });
        for (const SpokenLanguage& language : languages.All()) {
            list.push_back({ language.TitlePicture(), 1440, 2560 });
            for (int page = 0; page < HELP_PAGES; ++page) {
                list.push_back({ language.HelpPicture(page), 900, 1550 });
            }
        }
        list.push_back({ "Textures/UI/Button", 480, 140 });
        list.push_back({ "Textures/UI/ButtonPressed", 480, 140 });
        list.push_back({ "Textures/UI/ButtonSmall", 140, 140 });
        list.push_back({ "Textures/UI/Panel", 900, 320 });
        list.push_back({ "Textures/UI/Window", 800, 600 });
        for (const char* corner : { "LU", "LB", "RU", "RB" }) {
            list.push_back({ std::string("Textures/UI/Frame") + corner, 64, 64 });
        }
        list.push_back({ "Textures/UI/ArrowLeft", 120, 160 });
        list.push_back({ "Textures/UI/ArrowRight", 120, 160 });
        list.push_back({ "Textures/UI/PageDot", 40, 40 });
        list.push_back({ "Textures/UI/PageDotNow", 40, 40 });
        list.push_back({ "Textures/UI/GuideArrow", 120, 160 });
        list.push_back({ "Textures/UI/FinishBanner", 1000, 300 });
        list.push_back({ "Textures/UI/ResultWin", 800, 300 });
        list.push_back({ "Textures/UI/ResultLose", 800, 300 });
        list.push_back({ "Textures/UI/ResultDraw", 800, 300 });
        list.push_back({ "Textures/UI/Sparkle", 200, 200 });
        list.push_back({ "Textures/UI/PileSlot", 160, 220 });
        list.push_back({ "Textures/UI/Shade", 64, 64 });
        list.push_back({ "Textures/UI/FocusCorner", 40, 40 });
        list.push_back({ "Textures/UI/FocusEdge", 32, 16 });
        list.push_back({ "Textures/UI/FocusSide", 16, 32 });
        list.push_back({ "Textures/UI/RowHighlight", 172, 232 });
        list.push_back({ "Textures/UI/RowPointer", 64, 44 });
        list.push_back({ "Textures/Table", 1440, 2560 });
        list.push_back({ "Textures/Ads/HouseAd", 1080, 1920 });
        list.push_back({ "Textures/Ads/HouseAdBackdrop", 16, 16 });
        for (int size : IconSizes()) {
            list.push_back({ "Icons/vellix_" + std::to_string(size), size, size });
        }
        list.push_back({ MaskableIcon(), MASKABLE_ICON_SIZE, MASKABLE_ICON_SIZE });
        return list;
    }

    static std::string MusicPath() { return "Sounds/bgm_00"; }
    static std::string PlacingSoundPath(int step) { return "Sounds/" + std::to_string(step); }

    static std::vector<std::string> Sounds()
    {
        std::vector<std::string> list { MusicPath() };
        for (int step = 0; step < PLACING_SOUNDS; ++step) {
            list.push_back(PlacingSoundPath(step));
        }
        return list;
    }
};

} // namespace resgen
