#pragma once

#include "ReelbreakInterstitial.h"
#include "engine/core/Behaviour.h"
#include "engine/core/NodeHandle.h"

#include <string>
#include <string_view>

// The game's hook into the interstitial advert network. It sits on the first
// scene's node that MainManager knows as goInterstitialScene, finds the
// network's node at start-up and answers its six callbacks, keeping four
// status flags and a log that nothing else in the game reads. Without the
// network's node it stays inert: every match then simply ends without an
// advert.
class InterstitialScene : public engine::Behaviour {
    ENGINE_COMPONENT(InterstitialScene)
public:
    void OnLoad();
    void OnPlay();

    void OnStartUp() override;
    void VisitFields(engine::FieldVisitor& v) override;

    ReelbreakInterstitial* interstitialUtility = nullptr;
    std::string logText;
    bool isLoaded = false;
    bool isntReady = false;
    bool isPlaying = false;
    bool isFinished = false;

private:
    using ErrorList = ReelbreakInterstitial::ErrorList;

    // The network's component, or nullptr when its node is gone.
    ReelbreakInterstitial* Utility() const;
    void HandlePrepareSuccess(const std::string& appId, bool isManualMode);
    void HandlePrepareFailure(
        const std::string& appId, int errorCode, const std::string& errorMessage, const ErrorList& adNetworkErrorList);
    void HandleStartPlaying(const std::string& appId, const std::string& adNetworkKey);
    void HandleFinishPlaying(const std::string& appId, const std::string& adNetworkKey);
    void HandleFailedPlaying(
        const std::string& appId, const std::string& adNetworkKey, const ErrorList& adNetworkErrorList);
    void HandleCloseAd(const std::string& appId, const std::string& adNetworkKey);
    void Report(std::string_view handler, const std::string& entry, const std::string& arguments);
    void addLog(const std::string& str);
    void Console(const std::string& line);

    engine::NodeHandle utilityNode;
};
