/*
 * Polls the scene's store every frame and shows at most one sentence at a time on a panel that
 * fades by scene time. Show and Hide change shownSentence and the panel's active flag together, so
 * 0 can stand for a free panel. OnCreate must have found the nodes before any of this runs.
 */
#include "SaveNotice.h"

#include "Language.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Image.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"

#include <algorithm>

void SaveNotice::OnCreate()
{
    goPanel = &GetNode().Require("Panel");
    goMessage = &goPanel->Require("Message");
    Hide();
}

// One notice at a time: a failure found while the drop is told waits its
// turn.
void SaveNotice::OnFrame()
{
    const engine::KeyValueStore& store = GetScene().Store();
    // Comes before the choice below, so a later failure can be told again. A notice about a
    // dropped save is left to run its time.
    if (store.IsSaved()) {
        isFailureTold = false;
        if (shownSentence == Language::INGAME_SAVE_FAILED)
            Hide();
    }
    // If both troubles are waiting, the drop goes first and the failure follows once the panel is
    // free, unless saving has worked by then.
    if (shownSentence == 0) {
        if (store.IsDamagedSaveDropped() && !isDropTold) {
            isDropTold = true;
            Show(Language::INGAME_SAVE_DROPPED);
        } else if (!store.IsSaved() && !isFailureTold) {
            isFailureTold = true;
            Show(Language::INGAME_SAVE_FAILED);
        }
    }
    if (shownSentence != 0)
        Fade();
}

void SaveNotice::Show(int sentenceId)
{
    shownSentence = sentenceId;
    shownAt = GetScene().Time();
    goMessage->Require<engine::Text>().SetText(Language::sentence->at(sentenceId));
    goPanel->SetActive(true);
}

void SaveNotice::Hide()
{
    shownSentence = 0;
    goPanel->SetActive(false);
}

// In, a while at full strength, and out again, through the alpha of the
// panel and of its text alike.
void SaveNotice::Fade()
{
    const double shownFor = GetScene().Time() - shownAt;
    if (shownFor >= SHOW_SECONDS) {
        Hide();
        return;
    }
    // The smallest term wins: 0.125 s gives 0.125 / 0.25 = 0.5, 3 s gives 1, and 5.75 s gives 0.25
    // / 0.5 = 0.5.
    const double strength = std::min({ 1.0, shownFor / FADE_IN_SECONDS, (SHOW_SECONDS - shownFor) / FADE_OUT_SECONDS });
    const float alpha = static_cast<float>(std::max(strength, 0.0));
    // Only alpha is replaced, so image and text keep their own colours.
    const auto fade = [alpha](auto& part) {
        engine::Color color = part.GetColor();
        color.a = alpha;
        part.SetColor(color);
    };
    fade(goPanel->Require<engine::Image>());
    fade(goMessage->Require<engine::Text>());
}

void SaveNotice::VisitFields(engine::FieldVisitor& v)
{
    v.Field("shownSentence", shownSentence);
    v.Field("shownAt", shownAt);
    v.Field("isFailureTold", isFailureTold);
    v.Field("isDropTold", isDropTold);
}
