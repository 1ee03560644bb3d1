#pragma once

#include "engine/core/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/NodeHandle.h"
#include "engine/core/Vec3.h"

// The one behaviour of the scenario tests' demo scene (data/Scenes/Main):
// counts frames up to a target, rolls the shared random generator every
// frame (so the seed shows in the output), counts clicks on its button
// (each click stores the count, logs a console line, opens a URL and plays a
// sound), adds up the drag movement on its pad, and quits on the back key.
// Small enough that every line of a runner's output can be predicted.
class DemoCounter : public engine::Behaviour {
    ENGINE_COMPONENT(DemoCounter)
public:
    enum class State { Counting, Done };

    void OnCreate() override;
    void OnFrame() override;
    void VisitFields(engine::FieldVisitor& v) override;

    State state = State::Counting;
    int count = 0;
    int target = 0;
    int roll = 0;
    int clicks = 0;
    engine::Vec2 dragged;
    engine::NodeHandle goButton;
    engine::NodeHandle goPad;

private:
    void OnClick();

    engine::AudioSource* sound = nullptr;
};
