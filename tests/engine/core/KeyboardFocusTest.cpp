#include "engine/core/KeyboardFocus.h"
#include "InterfaceFixture.h"
#include "engine/core/Dialog.h"
#include "engine/core/FocusFallback.h"
#include "engine/core/TemplateError.h"

namespace engine::testing_support {
namespace {

// The focus of a template like the first scene's, over an interface layer
// of buttons.
class KeyboardFocusTest : public InterfaceTest {
protected:
    // Builds the prefab's text from the eight named pieces the ring needs. The pieces take no
    // input, so the ring does not cover the button it surrounds.
    KeyboardFocusTest()
    {
        std::string pieces;
        for (const char* corner : { "CornerLU", "CornerRU", "CornerRB", "CornerLB" })
            pieces += std::string(R"({ "name": ")") + corner
                + R"(", "size": [40, 40], "components": [ { "type": "Image", "takesInput": false } ] },)";
        for (const char* edge : { "EdgeTop", "EdgeBottom" })
            pieces += std::string(R"({ "name": ")") + edge
                + R"(", "size": [32, 16], "components": [ { "type": "Image", "takesInput": false } ] },)";
        for (const char* edge : { "EdgeLeft", "EdgeRight" })
            pieces += std::string(R"({ "name": ")") + edge
                + R"(", "size": [16, 32], "components": [ { "type": "Image", "takesInput": false } ] },)";
        // Each piece ends with a comma, and JSON allows none after the last.
        pieces.pop_back();
        WriteResource("Prefabs/Focus.json",
            R"({ "name": "Focus", "components": [ { "type": "KeyboardFocus", "margin": 10 } ],
                 "children": [ { "name": "Ring", "active": false, "children": [ )"
                + pieces + "] } ] }");
        focus = scene.Instantiate("Prefabs/Focus")->GetComponent<KeyboardFocus>();
    }

    // The key is in the input for this one frame only, so each call is a fresh press unless repeat
    // is set.
    void Press(Key key, bool shift = false, bool repeat = false)
    {
        InputState input;
        input.keys.push_back({ key, shift, repeat });
        Frame(input);
    }
    std::string Focused() const { return focus->Focused() ? focus->Focused()->Name() : "(none)"; }
    // The names the focus goes to, one key after the other.
    std::vector<std::string> Walk(const std::vector<KeyPress>& presses)
    {
        std::vector<std::string> names;
        for (const KeyPress& press : presses) {
            Press(press.key, press.shift);
            names.push_back(Focused());
        }
        return names;
    }
    // Looks only among the focused button's direct children, so it returns null both when nothing
    // is focused and when the ring is hidden.
    Node* Ring() const
    {
        for (size_t i = 0; focus->Focused() && i < focus->Focused()->ChildCount(); ++i)
            if (focus->Focused()->Child(i)->Name() == "Ring")
                return focus->Focused()->Child(i);
        return nullptr;
    }

    KeyboardFocus* focus = nullptr;
};

TEST_F(KeyboardFocusTest, ARingWithoutAllItsPiecesFailsNamingTheMissingOne)
{
    // The ring has only CornerLU, so the lookup fails at the next piece, CornerRU, already while
    // the prefab is instantiated.
    WriteResource("Prefabs/Broken.json",
        R"({ "name": "Focus", "components": [ { "type": "KeyboardFocus" } ],
             "children": [ { "name": "Ring", "children": [ { "name": "CornerLU" } ] } ] })");
    try {
        scene.Instantiate("Prefabs/Broken");
        FAIL() << "no error";
    } catch (const TemplateError& error) {
        EXPECT_NE(std::string(error.what()).find(R"(node "Focus/Ring": no node at path "CornerRU")"), std::string::npos)
            << error.what();
    }
}

TEST_F(KeyboardFocusTest, TabStepsThroughTheButtonsInReachInReadingOrderRoundAndRound)
{
    // B is made before A but lies to its right. The expected order goes by place, top to bottom
    // and then left to right, not by creation.
    MakeButton("B", { 150, 0 });
    MakeButton("A", { -150, 0 });
    MakeButton("C", { 0, -200 });
    MakeButton("Top", { 0, 300 });
    MakeButton("Hidden", { 0, 600 }).GetNode().SetActive(false);
    MakeButton("Locked", { 0, -400 }).SetInteractable(false);
    MakeButton("Under", { 0, -600 });
    Element("Panel", { 0, -600 }); // later in the layer, so on top
    Node* captioned = &MakeButton("Captioned", { 0, -800 }).GetNode();
    Element("Caption", { 0, 0 }, captioned); // a button's caption belongs to it

    // The first key only shows where the focus is; Tab goes round.
    EXPECT_EQ(Walk({ { Key::Tab }, { Key::Tab }, { Key::Tab }, { Key::Tab }, { Key::Tab }, { Key::Tab },
                  { Key::Tab, true }, { Key::Tab, true } }),
        (std::vector<std::string> { "Top", "A", "B", "C", "Captioned", "Top", "Captioned", "C" }));
}

TEST_F(KeyboardFocusTest, AnArrowGoesToTheNearestButtonThatWayAlongARowFirst)
{
    // The settings screen's shape: two rows of a left and a right button,
    // then two wide buttons one under the other.
    MakeButton("SpeedLeft", { -340, 520 });
    MakeButton("SpeedRight", { 340, 520 });
    MakeButton("SoundLeft", { -340, 120 });
    MakeButton("SoundRight", { 340, 120 });
    MakeButton("Execute", { 0, -340 });
    MakeButton("Back", { 0, -830 });

    // The second Left and the third Down in a row find nothing further that way, so the focus
    // stays where it is. The last Up starts at Execute, from which both sound buttons are equally
    // near, and goes to the left one, first in reading order.
    EXPECT_EQ(Walk({ { Key::Down }, { Key::Right }, { Key::Down }, { Key::Left }, { Key::Left }, { Key::Down },
                  { Key::Down }, { Key::Down }, { Key::Up }, { Key::Up } }),
        (std::vector<std::string> { "SpeedLeft", "SpeedRight", "SoundRight", "SoundLeft", "SoundLeft", "Execute",
            "Back", "Back", "Execute", "SoundLeft" }));
}

TEST_F(KeyboardFocusTest, EnterAndSpaceClickTheFocusedButtonThroughThePointerOncePerPress)
{
    MakeButton("Ok", { 0, 0 });
    MakeButton("Other", { 0, -300 });
    Press(Key::Enter);
    // The key frame only plans the press. The next frame holds the button down and the one after
    // lets go, which makes the click.
    EXPECT_TRUE(scene.PlannedPointer().IsRunning());
    Frame();
    EXPECT_TRUE(scene.Root().Find("UI/Ok")->GetComponent<Button>()->IsPressed());
    Frame();
    Press(Key::Tab);
    Press(Key::Space);
    Frame();
    Frame();
    Press(Key::Space, false, true); // held down: the keyboard repeats it
    Frame();
    Frame();
    EXPECT_EQ(log, (Log { "Ok click", "Other click" }));
}

TEST_F(KeyboardFocusTest, ACoveredButtonHandsTheFocusToTheNearestAndANewScreenGoesBackToTheButtonLeft)
{
    Node* menu = scene.CreateNode("Menu", layer);
    MakeButton("Open", { 0, 300 }, menu);
    MakeButton("Execute", { 0, -340 }, menu);
    Node* question = scene.CreateNode("Question", layer);
    // The window spans x from -400 to 400 and y from -540 to -140, so it covers Execute but not
    // Open. The question was made after the menu, so it lies on top.
    Element("Window", { 0, -340 }, question)->SetSize({ 800, 400 });
    MakeButton("Yes", { -200, -390 }, question);
    MakeButton("No", { 200, -390 }, question);
    question->SetActive(false);
    Node* screen = scene.CreateNode("Screen", layer);
    MakeButton("Close", { 0, -800 }, screen);
    screen->SetActive(false);

    Press(Key::Down);
    Press(Key::Down);
    ASSERT_EQ(Focused(), "Execute");
    question->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "Yes"); // as near as No, and first in reading order
    question->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "Execute");

    menu->SetActive(false);
    screen->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "Close");
    screen->SetActive(false);
    menu->SetActive(true);
    Frame();
    // Open comes first in reading order, but the focus returns to the button it left when the menu
    // was hidden.
    EXPECT_EQ(Focused(), "Execute");
}

// A question marked as a dialog holds the focus while it is open: it starts
// on the answer the dialog names, Tab and the arrows go round its answers
// only, though buttons beside it are still in a pointer's reach, and once
// it closes the focus is back on the button that opened it.
TEST_F(KeyboardFocusTest, AnOpenDialogHoldsTheFocusFromItsFirstAnswerToItsClose)
{
    MakeButton("Execute", { 0, -340 });
    MakeButton("Back", { 0, -800 });
    Node* question = scene.CreateNode("Question", layer);
    Element("Window", { 0, -340 }, question)->SetSize({ 800, 400 });
    MakeButton("Yes", { -200, -390 }, question);
    Node* no = &MakeButton("No", { 200, -390 }, question).GetNode();
    question->AddComponent<Dialog>()->goFirstFocus = no;
    question->SetActive(false);

    Press(Key::Tab);
    ASSERT_EQ(Focused(), "Execute");
    question->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "No");
    EXPECT_EQ(Walk({ { Key::Tab }, { Key::Tab }, { Key::Tab, true }, { Key::Down }, { Key::Up }, { Key::Left } }),
        (std::vector<std::string> { "Yes", "No", "Yes", "Yes", "Yes", "Yes" }));
    question->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "Execute");
    EXPECT_EQ(Walk({ { Key::Tab } }), (std::vector<std::string> { "Back" }));
}

// A focused button that goes out of reach hands the focus to the fallback
// it names, should that one be in reach, however far it is; otherwise the
// nearest button takes it.
TEST_F(KeyboardFocusTest, AHiddenButtonHandsTheFocusToItsFallback)
{
    Node* left = &MakeButton("Left", { -450, 0 }).GetNode();
    Node* right = &MakeButton("Right", { 450, 0 }).GetNode();
    Node* link = &MakeButton("Link", { 200, -300 }).GetNode();
    link->SetActive(false);
    right->AddComponent<FocusFallback>()->goFallback = left;
    left->AddComponent<FocusFallback>()->goFallback = right;
    Press(Key::Right);
    ASSERT_EQ(Focused(), "Left");
    Press(Key::Right);
    ASSERT_EQ(Focused(), "Right");
    link->SetActive(true);
    right->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "Left");

    right->SetActive(true);
    Press(Key::Right);
    ASSERT_EQ(Focused(), "Right");
    left->SetActive(false);
    right->SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "Link");
}

TEST_F(KeyboardFocusTest, KeysLeftToAnotherComponentDoNothingHereUntilTheClaimLapses)
{
    MakeButton("Ok", { 0, 0 });
    Press(Key::Tab);
    focus->LeaveKeys({ Key::Space, Key::Right });
    Press(Key::Space); // the claim of the last frame still holds
    Frame();
    Frame();
    EXPECT_EQ(log, Log {});
    // The claim was not renewed in the frames since, so it has lapsed; the Space further down, one
    // of the claimed keys, clicks again.
    Press(Key::Enter);
    Frame();
    Frame();
    Press(Key::Space);
    Frame();
    Frame();
    EXPECT_EQ(log, (Log { "Ok click", "Ok click" }));
}

// An overlay over everything (the advert) leaves nothing in reach until its
// own button unlocks.
TEST_F(KeyboardFocusTest, NothingUnderAnOverlayIsInReach)
{
    MakeButton("Retry", { 0, 0 });
    Press(Key::Tab);
    Node* overlay = scene.CreateNode("Overlay");
    overlay->AddComponent<UiLayer>()->SetSortOrder(1000);
    // The advert fills the whole screen and covers Retry. With Close locked as well, no button is
    // left to take the focus.
    Element("Advert", { 0, 0 }, overlay)->SetSize({ 1080, 1920 });
    Button& close = MakeButton("Close", { 400, 800 }, overlay);
    close.SetInteractable(false);
    Frame();
    EXPECT_EQ(Focused(), "(none)");
    close.SetInteractable(true);
    Frame();
    EXPECT_EQ(Focused(), "Close");
    overlay->Destroy();
    Frame();
    Frame();
    EXPECT_EQ(Focused(), "Retry");
}

TEST_F(KeyboardFocusTest, TheRingRidesOnTheFocusedButtonWhileTheKeyboardIsInUse)
{
    Node* first = &MakeButton("First", { 0, 200 }).GetNode();
    MakeButton("Second", { 0, -200 });
    Frame();
    EXPECT_EQ(Ring(), nullptr); // no key yet: no ring, no focus work

    Press(Key::Tab);
    Node* ring = Ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->ActiveSelf());
    // 200 × 100 with 10 to spare: the ring's outer corners at (±110, ±60).
    EXPECT_EQ(ring->FindChild("CornerLU")->LocalPosition(), (Vec3 { -90, 40, 0 }));
    EXPECT_EQ(ring->FindChild("CornerRB")->LocalPosition(), (Vec3 { 90, -40, 0 }));
    // The ring's outer edge is 60 above the centre, so the 16 high strip sits at 60 - 8 = 52.
    // Between the 40 wide corners lie 220 - 80 = 140, and 2 more at each end make 144. The right
    // edge likewise is at 110 - 8 = 102 and 120 - 80 + 4 = 44 high.
    EXPECT_EQ(ring->FindChild("EdgeTop")->LocalPosition(), (Vec3 { 0, 52, 0 }));
    EXPECT_EQ(ring->FindChild("EdgeTop")->Size(), (Vec2 { 144, 16 })); // between the corners, 2 under each
    EXPECT_EQ(ring->FindChild("EdgeRight")->LocalPosition(), (Vec3 { 102, 0, 0 }));
    EXPECT_EQ(ring->FindChild("EdgeRight")->Size(), (Vec2 { 16, 44 }));

    Press(Key::Enter); // the plan's own press keeps the ring
    Frame();
    EXPECT_NE(Ring(), nullptr);
    Frame();
    Frame(PointerAt({ 300, 300 }, true)); // the player's own press hides it
    EXPECT_EQ(Ring(), nullptr);
    EXPECT_FALSE(ring->ActiveSelf());
    // The ring is kept for later use and not destroyed, so the same node can be shown again.
    EXPECT_EQ(ring->Parent()->Name(), "Focus");
    Frame(PointerAt({ 300, 300 }, false, true));

    // Hiding the ring did not reset the focus, so Tab goes on from First to Second.
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Second");
    first->Destroy();
    // With First gone, Second is the only button left, so neither an arrow nor Tab can leave it.
    Press(Key::Up);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Second");
    ASSERT_NE(Ring(), nullptr);
    scene.Root().Find("UI/Second")->Destroy(); // the ring goes with its button
    Frame();
    MakeButton("Third", { 0, 0 });
    Frame();
    EXPECT_EQ(Focused(), "Third");
    // The old ring was destroyed as a child of Second, so the one found here must be a new node.
    EXPECT_NE(Ring(), nullptr);
}

} // namespace
} // namespace engine::testing_support
