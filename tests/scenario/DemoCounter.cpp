/*
 * A small scene component that counts frames up to a target and records clicks and drags. OnCreate
 * wires the button, the drag pad and the sound, OnFrame advances the counter and a random roll,
 * and OnClick sends each click to the store, console, URL opener and sound. VisitFields exposes
 * the state by name.
 */
#include "DemoCounter.h"

#include "engine/core/Button.h"
#include "engine/core/DragTrigger.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SystemServices.h"

#include <array>
#include <string>

namespace {
constexpr std::array<std::string_view, 2> STATE_NAMES = { "counting", "done" };
}

void DemoCounter::OnCreate()
{
    // One world unit per screen pixel on the default 1080 x 1920 screen.
    GetScene().MainCamera().SetOrthographicSize(960.0f);
    // Both handlers capture this, so goButton and goPad must be set before OnCreate and must not
    // fire once this component is gone.
    goButton->GetComponent<engine::Button>()->AddClickHandler([this] { OnClick(); });
    goPad->GetComponent<engine::DragTrigger>()
        ->FindEntry(engine::DragEventKind::Drag)
        ->handlers.push_back([this](const engine::PointerEvent& event) { dragged = dragged + event.delta; });
    sound = GetNode().AddComponent<engine::AudioSource>();
    sound->SetClip(GetScene().GetResources().LoadClip("Sounds/demo"));
}

void DemoCounter::OnFrame()
{
    ++count;
    roll = GetScene().Rng().Range(0, 1000);
    // Reaching the target changes only the state; counting and rolling go on.
    if (count >= target)
        state = State::Done;
    if (GetScene().Input().backHeld)
        GetScene().Quit();
}

void DemoCounter::OnClick()
{
    ++clicks;
    GetScene().Store().SetInt("demo_clicks", clicks);
    GetScene().System().ConsoleLog("##### demo click " + std::to_string(clicks));
    GetScene().System().OpenUrl("https://example.org/?click=" + std::to_string(clicks));
    sound->Play();
}

void DemoCounter::VisitFields(engine::FieldVisitor& v)
{
    v.Enum("state", state, STATE_NAMES);
    v.Field("count", count);
    v.Field("target", target);
    v.Field("roll", roll);
    v.Field("clicks", clicks);
    v.Field("dragged", dragged);
    v.Field("goButton", goButton);
    v.Field("goPad", goPad);
}
