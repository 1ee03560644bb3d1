/*
 * Asks the network for an advert in OnLoad and shows it in OnPlay, then learns the outcome through
 * the callbacks bound in OnStartUp, which has to run before either of them can do anything. Each
 * callback ends in a Handle method that sets at most one flag and hands its texts to Report, which
 * feeds both the log and the console. The flags only record events: whether to play is decided by
 * the network's own IsPrepared, not by isLoaded.
 */
#include "InterstitialScene.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemServices.h"

#include <cstdio>

namespace {

std::string YesNo(bool value) { return value ? "true" : "false"; }

std::string PlaybackArguments(const std::string& appId, const std::string& adNetworkKey)
{
    return "appId: " + appId + ", adNetworkKey: " + adNetworkKey;
}

} // namespace

// The network's node is named after its component's class. Without it (the
// game run with --no-ads) the hook stays inert for the whole run.
void InterstitialScene::OnStartUp()
{
    engine::Node* node = GetScene().FindByName(ReelbreakInterstitial::kTypeName);
    if (!node)
        return;
    Console("##### InterstitialScene.OnStartUp: found " + std::string(ReelbreakInterstitial::kTypeName) + " on node \""
        + node->Name() + "\"");
    interstitialUtility = node->GetComponent<ReelbreakInterstitial>();
    if (!interstitialUtility)
        return;
    // Set only after the component was found, so a live handle implies that interstitialUtility
    // has been filled and Utility can test the handle alone.
    utilityNode = node;
    // Each slot holds one std::function, so these assignments replace any earlier handler. The
    // lambdas keep a bare `this`, which must stay alive for as long as the network can call them.
    interstitialUtility->onPrepareSuccess
        = [this](const std::string& appId, bool isManualMode) { HandlePrepareSuccess(appId, isManualMode); };
    interstitialUtility->onPrepareFailure
        = [this](const std::string& appId, int errorCode, const std::string& errorMessage, const ErrorList& errors) {
              HandlePrepareFailure(appId, errorCode, errorMessage, errors);
          };
    interstitialUtility->onStartPlaying = [this](const std::string& appId, const std::string& adNetworkKey) {
        HandleStartPlaying(appId, adNetworkKey);
    };
    interstitialUtility->onFinishPlaying = [this](const std::string& appId, const std::string& adNetworkKey) {
        HandleFinishPlaying(appId, adNetworkKey);
    };
    interstitialUtility->onFailedPlaying
        = [this](const std::string& appId, const std::string& adNetworkKey, const ErrorList& errors) {
              HandleFailedPlaying(appId, adNetworkKey, errors);
          };
    interstitialUtility->onCloseAd
        = [this](const std::string& appId, const std::string& adNetworkKey) { HandleCloseAd(appId, adNetworkKey); };
}

void InterstitialScene::OnLoad()
{
    ReelbreakInterstitial* utility = Utility();
    if (!utility)
        return;
    // With an advert already prepared, Load returns without a callback, so isLoaded stays false
    // below although OnPlay can still show that advert.
    utility->Load();
    isLoaded = false;
    isPlaying = false;
    isFinished = false;
}

// Nothing prepared means no advert after this match; the game never waits
// for one and asks for no other.
void InterstitialScene::OnPlay()
{
    ReelbreakInterstitial* utility = Utility();
    if (!utility)
        return;
    // Asked before Play, which would otherwise answer an unprepared request with onFailedPlaying
    // and leave a failure in the log.
    const bool isPrepared = utility->IsPrepared();
    Console("##### InterstitialScene.OnPlay: " + utility->Description() + ", isPrepared: " + YesNo(isPrepared));
    if (!isPrepared)
        return;
    // Cleared before Play, because Play calls onStartPlaying before it returns; clearing
    // afterwards would wipe the isPlaying that HandleStartPlaying has just set.
    isPlaying = false;
    isFinished = false;
    utility->Play();
}

// The raw pointer cannot tell that its node has been destroyed, so the handle is checked at every
// use.
ReelbreakInterstitial* InterstitialScene::Utility() const { return utilityNode ? interstitialUtility : nullptr; }

void InterstitialScene::HandlePrepareSuccess(const std::string& appId, bool isManualMode)
{
    isLoaded = true;
    Report("HandlePrepareSuccess", appId + ": 準備完了 " + (isManualMode ? "手動モード" : "自動モード"),
        "appId: " + appId + ", isManualMode: " + YesNo(isManualMode));
}

void InterstitialScene::HandlePrepareFailure(
    const std::string& appId, int errorCode, const std::string& errorMessage, const ErrorList&)
{
    Report("HandlePrepareFailure", appId + ": 準備失敗",
        "appId: " + appId + ", errorCode: " + std::to_string(errorCode) + ", errorMessage: " + errorMessage);
    // No handler sets this back, so it tells that some preparation has failed, not that the latest
    // one did.
    isntReady = true;
}

void InterstitialScene::HandleStartPlaying(const std::string& appId, const std::string& adNetworkKey)
{
    // Stays true through finish and close, until the next OnLoad or a prepared OnPlay clears it.
    isPlaying = true;
    Report("HandleStartPlaying", appId + ": 再生開始(" + adNetworkKey + ")", PlaybackArguments(appId, adNetworkKey));
}

void InterstitialScene::HandleFinishPlaying(const std::string& appId, const std::string& adNetworkKey)
{
    // Reached when the countdown runs out, with the overlay still on screen; HandleCloseAd follows
    // once the player presses the unlocked button.
    isFinished = true;
    Report("HandleFinishPlaying", appId + ": 再生完了(" + adNetworkKey + ")", PlaybackArguments(appId, adNetworkKey));
}

// Changes no flag. Play reports this only when nothing is prepared, a case OnPlay has already
// turned away.
void InterstitialScene::HandleFailedPlaying(const std::string& appId, const std::string& adNetworkKey, const ErrorList&)
{
    Report("HandleFailedPlaying", appId + ": 再生失敗(" + adNetworkKey + ")", PlaybackArguments(appId, adNetworkKey));
}

void InterstitialScene::HandleCloseAd(const std::string& appId, const std::string& adNetworkKey)
{
    isFinished = true;
    Report("HandleCloseAd", appId + ": 広告終了(" + adNetworkKey + ")", PlaybackArguments(appId, adNetworkKey));
}

// Every event leaves one log entry and one console line naming the handler
// and its arguments.
void InterstitialScene::Report(std::string_view handler, const std::string& entry, const std::string& arguments)
{
    addLog(entry);
    Console("##### InterstitialScene." + std::string(handler) + ": " + arguments);
}

// Newest entry first, each in a size-18 rich-text run with the local time.
void InterstitialScene::addLog(const std::string& str)
{
    const engine::LocalTime now = GetScene().System().Now();
    // The stamp takes 10 characters and a terminator, such as "09:05:07: ", so 16 bytes hold it.
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d: ", now.hour, now.minute, now.second);
    logText = "<size=18>" + std::string(stamp) + str + "</size>\n" + logText;
}

void InterstitialScene::Console(const std::string& line) { GetScene().System().ConsoleLog(line); }

// The network's pointer and handle are left out, as OnStartUp looks them up itself.
void InterstitialScene::VisitFields(engine::FieldVisitor& v)
{
    v.Field("logText", logText);
    v.Field("isLoaded", isLoaded);
    v.Field("isntReady", isntReady);
    v.Field("isPlaying", isPlaying);
    v.Field("isFinished", isFinished);
}
