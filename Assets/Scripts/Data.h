#pragma once

#include <string_view>

namespace engine {
class FieldVisitor;
}

// The numbers the whole game shares, and five display metrics computed once
// from the screen at start. A static holder: never instantiated.
class Data {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr float DELTA_TIME = 0.016666668f; // 1/60 as a 32-bit float
    static constexpr int SCREEN_IPHONE_X_WIDTH = 1125;
    static constexpr int SCREEN_IPHONE_X_HIEGHT = 2436;
    static constexpr int SCREEN_WIDTH = 1080;
    static constexpr int SCREEN_HEIGHT = 1920;
    static constexpr int SCREEN_RESOLUTION = 1024;
    static constexpr float SCREEN_RESOLUTION_WIDTH = 576.0f;
    static constexpr float SCREEN_RESOLUTION_HEIGHT = 1024.0f;
    static constexpr int PLAYER_MAX = 4;
    static constexpr int ENEMY_MAX = 12;
    static constexpr int TRUMP_KIND = 13;
    static constexpr int TRUMP_ACE = 0;
    static constexpr int TRUMP_KING = 12;
    static constexpr int TRUMP_PATTERN_MAX = 4;
    static constexpr int TRUMP_BABA_MAX = 0;
    static constexpr int TRUMP_MAX = 52;
    static constexpr int TRUMP_HALF = 26;
    static constexpr int PLAYER_TYPE_ME = 1;
    static constexpr int PLAYER_TYPE_ENEMY = 16;
    static constexpr int ENEMY_TRUMP_SETTING_LEFT_X = -520;
    static constexpr int ENEMY_TRUMP_SETTING_RIGHT_X = 520;
    static constexpr int ENEMY_TRUMP_SETTING_UPEER_Y = 800;
    static constexpr float ENEMY_TRUMP_SPACE_EACH = 40.0f;
    static constexpr float ENEMY_GET_BAFUDA_TIME = 0.15f;
    static constexpr float ENEMY_DROP_BAFUDA_TIME = 1.0f;
    static constexpr float TRUMP_TURN_SPEED = 0.2f;
    static constexpr bool SETTING_GAME_INIT_EXIST = true;
    static constexpr int SETTING_GAME_SPEED_SLOW = 0;
    static constexpr int SETTING_GAME_SPEED_NORMAL = 1;
    static constexpr int SETTING_GAME_SPEED_FAST = 2;
    static constexpr int SETTING_GAME_SPEED_MAX = 3;
    static constexpr float GAME_SPEED_FAST = 0.25f;
    static constexpr float GAME_SPEED_NORMAL = 0.75f;
    static constexpr float GAME_SPEED_SLOW = 1.15f;
    static constexpr int RECORD_PAGE_MAX = 1;
    static constexpr int RECORD_PAGE0_MAX = 10;
    static constexpr int RECORD_PAGE1_MAX = 12;
    static constexpr int HELP_PAGE_MAX = 3;
    static constexpr std::string_view DATA_SAVE = "savedata_";

    // Display metrics, valid after EnsureDisplayMetrics (their first use).
    static inline float DeviceWidth = 0.0f;
    static inline float DeviceHeight = 0.0f;
    static inline float ResolutionRatio = 0.0f;
    static inline float AspectRatio = 0.0f;
    static inline float DeviceAspectRatio = 0.0f;

    // Computes the metrics from the current scene's screen the first time it
    // is called after ResetStatics; later calls change nothing, so a later
    // change of the screen size is not reflected.
    static void EnsureDisplayMetrics();
    static void ComputeDisplayMetrics(float screenWidth, float screenHeight);
    // One reset point per application instance.
    static void ResetStatics();
    // The metrics for the inspector (printed under "Data").
    static void VisitDisplayMetrics(engine::FieldVisitor& visitor);

private:
    static inline bool metricsReady = false;
};
