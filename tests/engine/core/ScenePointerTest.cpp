/*
 * Checks how pointer input turns into clicks and drags on interface elements. Each test plays a
 * gesture frame by frame, passing PointerAt's result to Frame, and then compares what the handlers
 * recorded. PointerAt measures movement from its own previous call, so the calls must be made in
 * gesture order, one for each frame. Clicks show up in the log as the button's name and "click".
 */
#include "InterfaceFixture.h"
#include "engine/core/DragTrigger.h"
#include "engine/core/Text.h"

namespace engine::testing_support {
namespace {

using ScenePointerTest = InterfaceTest;

TEST_F(ScenePointerTest, ClickIsAPressAndAReleaseOnTheSameButtonDeliveredAtTheRelease)
{
    Button& ok = MakeButton("Ok", { 0, 0 });
    MakeButton("Other", { 0, 300 });

    Frame(PointerAt({ 0, 0 }, true));
    EXPECT_TRUE(ok.IsPressed());
    // Moving 50 units while held stays on the button and neither cancels the press nor delivers
    // the click early.
    Frame(PointerAt({ 50, 10 }));
    EXPECT_EQ(log, Log {});
    Frame(PointerAt({ 50, 10 }, false, true));
    EXPECT_EQ(log, (Log { "Ok click" }));
    EXPECT_FALSE(ok.IsPressed());

    log.clear();
    Frame(PointerAt({ 0, 0 }, true)); // pressed on Ok, released on Other
    Frame(PointerAt({ 0, 300 }, false, true));
    Frame(PointerAt({ 0, 300 }, true)); // and released beside every button
    Frame(PointerAt({ 500, -500 }, false, true));
    EXPECT_EQ(log, Log {});

    ok.SetInteractable(false);
    Tap({ 0, 0 });
    EXPECT_EQ(log, Log {});
}

TEST_F(ScenePointerTest, TopmostElementDecidesSoAPanelBlocksAndACaptionBelongsToItsButton)
{
    Button& start = MakeButton("Start", { 0, 0 });
    // The caption is drawn over its button and is no button itself, so a tap on it has to be
    // passed up to the parent.
    Node* caption = scene.CreateNode("Text", &start.GetNode());
    caption->SetSize({ 100, 40 });
    caption->AddComponent<Text>()->SetText("Start");
    MakeButton("Hidden", { 0, 400 });
    // Made after "Hidden" at the same place, so it is the topmost element there and takes the tap
    // although it has no click of its own.
    Node* panel = Element("Panel", { 0, 400 });

    Tap({ 10, 5 }); // on the caption
    Tap({ 0, 400 }); // the panel lies over "Hidden"
    EXPECT_EQ(log, (Log { "Start click" }));

    log.clear();
    panel->SetActive(false);
    Tap({ 0, 400 });
    EXPECT_EQ(log, (Log { "Hidden click" }));

    // A panel on a layer with a lower sort order is drawn beneath, so it
    // does not block.
    log.clear();
    panel->SetActive(true);
    Node* lowLayer = scene.CreateNode("Low");
    lowLayer->AddComponent<UiLayer>()->SetSortOrder(-1);
    panel->SetParent(lowLayer);
    Tap({ 0, 400 });
    EXPECT_EQ(log, (Log { "Hidden click" }));
}

TEST_F(ScenePointerTest, DragBeginsAfterTenPixelsAndEachMovingFrameDeliversItsMovement)
{
    Node* swipe = Element("Swipe", { 0, 0 });
    auto* trigger = swipe->AddComponent<DragTrigger>();
    std::vector<std::string> events;
    // The returned handler refers to events, which must outlive the trigger's use of it, and keeps
    // only the pointer to the name, which is a string literal here.
    auto record = [&](const char* kind) {
        return [&events, kind](const PointerEvent& e) {
            events.push_back(std::string(kind) + " " + std::to_string(int(e.delta.x)));
        };
    };
    for (auto [kind, name] : { std::pair { DragEventKind::BeginDrag, "begin" },
             std::pair { DragEventKind::Drag, "drag" }, std::pair { DragEventKind::EndDrag, "end" } }) {
        trigger->Entries().push_back({ kind, {} });
        trigger->Entries().back().handlers.push_back(record(name));
    }

    Frame(PointerAt({ 0, 0 }, true));
    Frame(PointerAt({ 4, 0 }));
    Frame(PointerAt({ 9, 0 }));
    EXPECT_EQ(events, std::vector<std::string> {});
    // At 4 and 9 the pointer is still within ten pixels of the press; 12 is past it. Both events
    // carry this frame's movement, 12 - 9 = 3, not the whole way from the press.
    Frame(PointerAt({ 12, 0 }));
    EXPECT_EQ(events, (std::vector<std::string> { "begin 3", "drag 3" }));
    Frame(PointerAt({ 12, 0 })); // no movement, no event
    Frame(PointerAt({ -30, 0 })); // outside the element: the drag goes on
    Frame(PointerAt({ -30, 0 }, false, true));
    // The jump from 12 to -30 is one drag of -42, and the release without movement ends with 0.
    EXPECT_EQ(events, (std::vector<std::string> { "begin 3", "drag 3", "drag -42", "end 0" }));
}

TEST_F(ScenePointerTest, ShortPressOnADragTriggerDeliversNothing)
{
    Node* swipe = Element("Swipe", { 0, 0 });
    auto* trigger = swipe->AddComponent<DragTrigger>();
    int events = 0;
    for (auto kind : { DragEventKind::BeginDrag, DragEventKind::Drag, DragEventKind::EndDrag })
        trigger->Entries().push_back({ kind, { [&](const PointerEvent&) { ++events; } } });
    Frame(PointerAt({ 0, 0 }, true));
    // The straight distance is about 8.5, under the ten pixels, though 6 + 6 would be over. As no
    // drag began, the release delivers no end either.
    Frame(PointerAt({ 6, 6 }));
    Frame(PointerAt({ 6, 6 }, false, true));
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace engine::testing_support
