#pragma once

#include <map>
#include <memory>
#include <string>

class GameLanguages;
struct SpokenLanguage;

// Every text the game shows or sends, by sentence id, in each language the
// game speaks (resources/Languages: Japanese and English). Screens look
// texts up only through `sentence`, which the application controller points
// at one table at start-up: `Language::sentence->at(Language::INGAME_BACK)`.
class Language {
public:
    static constexpr int RECORD_TOTAL_PLAY = 33;
    static constexpr int RECORD_WIN = 34;
    static constexpr int RECORD_LOSE = 35;
    static constexpr int RECORD_DRAW = 36;
    static constexpr int RECORD_DETER = 37;
    static constexpr int RECORD_DETERED = 38;
    static constexpr int RECORD_PUT_KEEP = 39;
    static constexpr int RECORD_MAXIMUM_CONTINUE_WIN = 40;
    static constexpr int RECORD_MAXIMUM_CONTINUE_LOSE = 41;
    static constexpr int RECORD_MAXIMUM_GREAT_DIFFERENCE = 42;
    static constexpr int TWITTER = 50;
    static constexpr int SETTING_GAME_SPEED_TITLE = 51;
    static constexpr int SETTING_GAME_SPEED_SETTING_SLOW = 52;
    static constexpr int SETTING_GAME_SPEED_SETTING_NORMAL = 53;
    static constexpr int SETTING_GAME_SPEED_SETTING_FAST = 54;
    static constexpr int RECORD_WIN_RATE = 55;
    static constexpr int SETTING_GAME_SOUND_TITLE = 56;
    static constexpr int INGAME_THANKYOU = 100;
    static constexpr int INGAME_THANKYOU_MESSAGE = 101;
    static constexpr int INGAME_GAME_START_SKIPMESSAGE = 102;
    static constexpr int INGAME_GAME_START_PLAYER = 103;
    static constexpr int INGAME_GAME_FINISH_TEXT = 104;
    static constexpr int INGAME_GAME_RESULT_RETRY = 105;
    static constexpr int INGAME_GAME_RESULT_TITLE = 106;
    static constexpr int INGAME_MENU_PLAY = 107;
    static constexpr int INGAME_MENU_RECORD = 108;
    static constexpr int INGAME_MENU_HELP = 109;
    static constexpr int INGAME_MENU_SETTING = 110;
    static constexpr int INGAME_BACK = 111;
    static constexpr int INGAME_INITRECORD = 112;
    static constexpr int INGAME_INITRECORD_BUTTON = 113;
    static constexpr int INGAME_INITRECORD_MESSAGE = 114;
    static constexpr int INGAME_YES = 115;
    static constexpr int INGAME_CANCEL = 116;
    static constexpr int INGAME_YOU = 117;
    static constexpr int INGAME_RESULT = 118;
    static constexpr int INGAME_CONTINUE_WIN = 119;
    static constexpr int INGAME_MAI = 120;
    static constexpr int INGAME_DECIDE_MEMBER = 121;
    static constexpr int INGAME_MOUNT_OF_PEOPLE_ONE = 122;
    static constexpr int INGAME_MOUNT_OF_PEOPLE_TWO = 123;
    static constexpr int INGAME_MOUNT_OF_PEOPLE_THREE = 124;
    static constexpr int INGAME_DECIDE_MEMBER_BUTTON = 125;
    static constexpr int INGAME_DECIDE_MEMBER_CHANGE = 126;
    static constexpr int INGAME_GUID_TEXT_OFF = 127;
    static constexpr int INGAME_GUID_TEXT_ON = 128;
    static constexpr int INGAME_ABOUT = 129;
    static constexpr int INGAME_GAME_START = 130;
    static constexpr int INGAME_NOPUT_BAFUDA = 131;
    static constexpr int INGAME_NOPUT_TEFUDA = 132;
    // The question before leaving a match, and the notices about saving.
    static constexpr int INGAME_LEAVE_MESSAGE = 133;
    static constexpr int INGAME_LEAVE_YES = 134;
    static constexpr int INGAME_LEAVE_CANCEL = 135;
    static constexpr int INGAME_SAVE_FAILED = 136;
    static constexpr int INGAME_SAVE_DROPPED = 137;

    using Table = std::map<int, std::string>;

    // The table of the current language, and the Japanese and English ones;
    // nullptr until the application controller's start-up has read the
    // languages the game speaks and chosen one.
    static inline const Table* sentence = nullptr;
    static inline const Table* sentenceJa = nullptr;
    static inline const Table* sentenceEn = nullptr;

    // Keeps the languages read at start-up and points `sentence` at
    // `chosen`, one of them.
    static void Speak(std::shared_ptr<const GameLanguages> languages, const SpokenLanguage& chosen);
    // The language `sentence` is in; nullptr until one is chosen.
    static const SpokenLanguage* Spoken() { return spoken; }

    // One reset point per application instance.
    static void ResetStatics();

private:
    static inline std::shared_ptr<const GameLanguages> languages;
    static inline const SpokenLanguage* spoken = nullptr;
};
