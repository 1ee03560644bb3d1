#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/NodeHandle.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

// The interstitial advert network as the game sees it: our own stand-in, on
// a top-level node of the first scene named after this class (left out under
// --no-ads). It serves one house advert of the game's own making. In
// automatic mode a load request prepares it after a short delay and every
// close prepares the next one. A play request lays a full-screen overlay over
// everything (the highest interface layer, which swallows every press): the
// advert fitted whole into the screen on a backdrop of its own colour, and a
// close button in the screen's corner that unlocks after a countdown. The events go out through six
// callback slots, each holding one handler.
class ReelbreakInterstitial : public engine::Behaviour {
    ENGINE_COMPONENT(ReelbreakInterstitial)
public:
    struct AdNetworkError {
        std::string adNetworkKey;
        int errorCode = 0;
        std::string errorMessage;
    };
    using ErrorList = std::vector<AdNetworkError>;

    static constexpr int OVERLAY_SORT_ORDER = 1000;
    static constexpr const char* HOUSE_AD_PICTURE = "Textures/Ads/HouseAd";
    static constexpr const char* HOUSE_AD_BACKDROP_PICTURE = "Textures/Ads/HouseAdBackdrop";
    static constexpr const char* CLOSE_BUTTON_PICTURE = "Textures/UI/ButtonSmall";
    static constexpr int ERROR_NO_FILL = 1;

    // Asks for an advert; it is prepared after `prepareSeconds` of game time.
    void Load();
    bool IsPrepared() const { return isPrepared; }
    // Shows the prepared advert; without one, reports a failed playback.
    void Play();
    std::string Description() const;

    void VisitFields(engine::FieldVisitor& v) override;

    std::function<void(const std::string& appId, bool isManualMode)> onPrepareSuccess;
    std::function<void(
        const std::string& appId, int errorCode, const std::string& errorMessage, const ErrorList& adNetworkErrorList)>
        onPrepareFailure;
    std::function<void(const std::string& appId, const std::string& adNetworkKey)> onStartPlaying;
    std::function<void(const std::string& appId, const std::string& adNetworkKey)> onFinishPlaying;
    std::function<void(const std::string& appId, const std::string& adNetworkKey, const ErrorList& adNetworkErrorList)>
        onFailedPlaying;
    std::function<void(const std::string& appId, const std::string& adNetworkKey)> onCloseAd;

    std::string appId = "vellix-house-1";
    std::string adNetworkKey = "reelbreak-house";
    bool isManualMode = false;
    double prepareSeconds = 1.0;
    int closeCountdown = 3;

private:
    engine::Routine Prepare();
    engine::Routine CountDown(engine::NodeHandle button);
    void ShowOverlay();
    void OnClose();

    bool isLoading = false;
    bool isPrepared = false;
    engine::NodeHandle goOverlay;
};
