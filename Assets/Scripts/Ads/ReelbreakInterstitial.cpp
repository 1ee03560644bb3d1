#include "ReelbreakInterstitial.h"

#include "engine/core/Button.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Image.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/core/UiLayer.h"

#include <algorithm>

namespace {

// A slot may be empty: an advert network reports to whoever listens.
template <class Slot, class... Args> void Notify(const Slot& slot, const Args&... args)
{
    if (slot)
        slot(args...);
}

constexpr float CLOSE_BUTTON_SIZE = 140.0f;
constexpr float CLOSE_BUTTON_MARGIN = 40.0f;
constexpr float CLOSE_LABEL_FONT_SIZE = 64.0f;
constexpr const char* CLOSE_MARK = "×";
// The close button shows faded while it is still locked.
constexpr engine::Color LOCKED_TINT { 1.0f, 1.0f, 1.0f, 0.6f };

void SetCloseLabel(engine::Node& button, std::string text)
{
    if (engine::Node* label = button.FindChild("Label"))
        label->GetComponent<engine::Text>()->SetText(std::move(text));
}

} // namespace

void ReelbreakInterstitial::Load()
{
    if (isLoading || isPrepared)
        return;
    isLoading = true;
    StartRoutine(Prepare());
}

// The house advert is the only one this network serves; without its picture
// there is nothing to fill the slot with.
engine::Routine ReelbreakInterstitial::Prepare()
{
    co_await engine::WaitSeconds { prepareSeconds };
    isLoading = false;
    if (!GetScene().GetResources().LoadPicture(HOUSE_AD_PICTURE).IsValid()) {
        const std::string message = std::string("no advert to serve: ") + HOUSE_AD_PICTURE + " is missing";
        Notify(onPrepareFailure, appId, ERROR_NO_FILL, message, ErrorList { { adNetworkKey, ERROR_NO_FILL, message } });
        co_return;
    }
    isPrepared = true;
    Notify(onPrepareSuccess, appId, isManualMode);
}

void ReelbreakInterstitial::Play()
{
    if (!isPrepared) {
        const std::string message = "no advert prepared";
        Notify(onFailedPlaying, appId, adNetworkKey, ErrorList { { adNetworkKey, ERROR_NO_FILL, message } });
        return;
    }
    isPrepared = false;
    ShowOverlay();
    Notify(onStartPlaying, appId, adNetworkKey);
}

std::string ReelbreakInterstitial::Description() const
{
    return "ReelbreakInterstitial(appId: " + appId + ", " + (isManualMode ? "manual" : "automatic") + " mode)";
}

// The overlay covers whatever the camera shows (tall and wide screens alike)
// and lies on the highest interface layer, so its backdrop takes every press
// and no button of the game beneath it can be clicked while it shows. The
// advert is fitted inside the screen, never cut: on a phone taller than the
// advert its badge and the borders of its tiles stay in sight, with the
// backdrop above and below.
void ReelbreakInterstitial::ShowOverlay()
{
    engine::Scene& scene = GetScene();
    const engine::Camera& camera = scene.MainCamera();
    const engine::Picture picture = scene.GetResources().LoadPicture(HOUSE_AD_PICTURE);
    const float halfHeight = camera.OrthographicSize();
    const float halfWidth = halfHeight * camera.ScreenWidth() / camera.ScreenHeight();
    const float fit = std::min(2.0f * halfWidth / static_cast<float>(std::max(picture.width, 1)),
        2.0f * halfHeight / static_cast<float>(std::max(picture.height, 1)));

    engine::Node* overlay = scene.CreateNode("Overlay", &GetNode());
    overlay->SetWorldPosition({ camera.Position().x, camera.Position().y, 0.0f });
    overlay->AddComponent<engine::UiLayer>()->SetSortOrder(OVERLAY_SORT_ORDER);

    engine::Node* backdrop = scene.CreateNode("Backdrop", overlay);
    backdrop->SetSize({ 2.0f * halfWidth, 2.0f * halfHeight });
    backdrop->AddComponent<engine::Image>()->SetPicture(HOUSE_AD_BACKDROP_PICTURE);

    engine::Node* advert = scene.CreateNode("Advert", overlay);
    advert->SetSize({ static_cast<float>(picture.width) * fit, static_cast<float>(picture.height) * fit });
    advert->AddComponent<engine::Image>()->SetPicture(picture);

    engine::Node* close = scene.CreateNode("CloseButton", overlay);
    const float inset = CLOSE_BUTTON_SIZE * 0.5f + CLOSE_BUTTON_MARGIN;
    close->SetLocalPosition({ halfWidth - inset, halfHeight - inset, 0.0f });
    close->SetSize({ CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE });
    engine::Image* closeImage = close->AddComponent<engine::Image>();
    closeImage->SetPicture(CLOSE_BUTTON_PICTURE);
    closeImage->SetColor(LOCKED_TINT);
    engine::Button* button = close->AddComponent<engine::Button>();
    button->SetInteractable(false);
    button->AddClickHandler([this] { OnClose(); });

    engine::Node* label = scene.CreateNode("Label", close);
    label->SetSize({ CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE });
    label->AddComponent<engine::Text>()->SetFontSize(CLOSE_LABEL_FONT_SIZE);

    goOverlay = overlay;
    StartRoutine(CountDown(close));
}

// The seconds left are shown on the close button; when they have run out the
// advert counts as watched to its end and the button unlocks.
engine::Routine ReelbreakInterstitial::CountDown(engine::NodeHandle button)
{
    for (int left = closeCountdown; left > 0; --left) {
        if (!button)
            co_return;
        SetCloseLabel(*button, std::to_string(left));
        co_await engine::WaitSeconds { 1.0 };
    }
    if (!button)
        co_return;
    SetCloseLabel(*button, CLOSE_MARK);
    button->GetComponent<engine::Image>()->SetColor(engine::Color {});
    button->GetComponent<engine::Button>()->SetInteractable(true);
    Notify(onFinishPlaying, appId, adNetworkKey);
}

// Automatic mode: the next advert is prepared as soon as one is closed.
void ReelbreakInterstitial::OnClose()
{
    if (goOverlay)
        goOverlay->Destroy();
    goOverlay.Reset();
    Notify(onCloseAd, appId, adNetworkKey);
    if (!isManualMode)
        Load();
}

void ReelbreakInterstitial::VisitFields(engine::FieldVisitor& v)
{
    v.Field("appId", appId);
    v.Field("adNetworkKey", adNetworkKey);
    v.Field("isManualMode", isManualMode);
    v.Field("prepareSeconds", prepareSeconds);
    v.Field("closeCountdown", closeCountdown);
    if (v.Writing())
        return;
    // What the network is doing, for the inspector only.
    v.Field("isLoading", isLoading);
    v.Field("isPrepared", isPrepared);
    v.Field("goOverlay", goOverlay);
}
