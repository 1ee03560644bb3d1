#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/NodeHandle.h"

// A short notice over every screen when saving goes wrong, in the game's
// language: once when a save could not be kept (the store keeps the values
// and tries again at every later save), and once when a damaged save had to
// be dropped at start. It watches the store, so whichever save failed (a
// result, a play, an option, the thanks flag) is told alike, on the desktop
// and in the browser. It goes after a few seconds, or as soon as saving works
// again; a save that fails after saving has worked once more is told anew.
// It sits above everything, the advert included, and takes no input: a
// toast, not a question.
class SaveNotice : public engine::Behaviour {
    ENGINE_COMPONENT(SaveNotice)
public:
    static constexpr double SHOW_SECONDS = 6.0;
    static constexpr double FADE_IN_SECONDS = 0.25;
    static constexpr double FADE_OUT_SECONDS = 0.5;

    void OnCreate() override;
    void OnFrame() override;
    void VisitFields(engine::FieldVisitor& v) override;

    engine::NodeHandle goPanel;
    engine::NodeHandle goMessage;
    int shownSentence = 0; // the sentence on screen; 0 when the notice is hidden
    double shownAt = 0.0;
    bool isFailureTold = false; // since saving last worked
    bool isDropTold = false;

private:
    void Show(int sentenceId);
    void Hide();
    void Fade();
};
