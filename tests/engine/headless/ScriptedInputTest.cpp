/*
 * Drives the scripted input the way a headless run does: a test queues presses, moves and keys,
 * then each Poll makes one frame's InputState. The edge cases turn a script into calls through
 * Play and the resulting frames into letters through FrameLetter, so a whole press history is
 * compared as one string. The other tests read pointer movement, screen size, back key and typed
 * keys straight from the polled states.
 */
#include "engine/headless/ScriptedInput.h"

#include <gtest/gtest.h>

#include <string>

using engine::InputState;
using engine::Key;
using engine::KeyPress;
using engine::ScriptedInput;
using engine::Vec2;

namespace {

// One letter per frame: D went down, U released, h held without an edge,
// - up without an edge.
char FrameLetter(const InputState& state)
{
    // One frame carries at most one edge. A '?' marks an edge that contradicts pointerHeld; as no
    // expected string contains it, such a frame fails the comparison.
    EXPECT_FALSE(state.wentDown && state.released);
    if (state.wentDown)
        return state.pointerHeld ? 'D' : '?';
    if (state.released)
        return state.pointerHeld ? '?' : 'U';
    return state.pointerHeld ? 'h' : '-';
}

// Plays a script of P (press), R (release) and . (one frame) and answers
// the letters of the frames.
std::string Play(const std::string& script)
{
    ScriptedInput input(1080, 1920);
    std::string frames;
    for (char step : script) {
        // P and R only queue; a letter appears per dot. "PRPR...." therefore gives four letters,
        // DUDU, one queued edge being taken by each Poll.
        if (step == 'P')
            input.Press();
        else if (step == 'R')
            input.Release();
        else
            frames += FrameLetter(input.Poll());
    }
    return frames;
}

struct EdgeCase {
    const char* what;
    const char* script;
    const char* frames;
};

class ScriptedInputEdges : public testing::TestWithParam<EdgeCase> { };

TEST_P(ScriptedInputEdges, EachPressAndReleaseIsSeenInExactlyOneFrameInOrder)
{
    EXPECT_EQ(Play(GetParam().script), GetParam().frames) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Queueing, ScriptedInputEdges,
    testing::Values(EdgeCase { "nothing queued", "...", "---" },
        EdgeCase { "press held over frames", "P...R..", "DhhU-" },
        EdgeCase { "press and release before one frame", "PR...", "DU-" },
        EdgeCase { "two taps queued at once", "PRPR....", "DUDU" },
        EdgeCase { "second press while down is ignored", "P.P.R.", "DhU" },
        EdgeCase { "release while up is ignored", "R.P.", "-D" },
        EdgeCase { "press queued twice before a frame", "PPR...", "DU-" }));

TEST(ScriptedInputTest, PointerDeltaIsTheMovementSinceThePreviousPoll)
{
    ScriptedInput input(1080, 1920);
    input.MoveTo({ 100.0f, 200.0f });
    input.MoveTo({ 110.0f, 190.0f }); // only the last position of a frame counts
    // The first delta counts from the origin, so it equals the position itself.
    EXPECT_EQ(input.Poll().pointerDelta, (Vec2 { 110.0f, 190.0f }));

    input.MoveTo({ 115.0f, 200.0f });
    const InputState moved = input.Poll();
    EXPECT_EQ(moved.pointer, (Vec2 { 115.0f, 200.0f }));
    EXPECT_EQ(moved.pointerDelta, (Vec2 { 5.0f, 10.0f }));

    EXPECT_EQ(input.Poll().pointerDelta, (Vec2 { 0.0f, 0.0f }));
}

TEST(ScriptedInputTest, ReportsScreenSizeAndBackKeyEveryFrame)
{
    ScriptedInput input(720, 1280);
    input.SetBackHeld(true);
    const InputState held = input.Poll();
    EXPECT_TRUE(held.backHeld);
    EXPECT_EQ(held.screenWidth, 720);
    EXPECT_EQ(held.screenHeight, 1280);
    EXPECT_TRUE(input.Poll().backHeld);
    input.SetBackHeld(false);
    EXPECT_FALSE(input.Poll().backHeld);
    EXPECT_FALSE(input.Last().backHeld);
}

TEST(ScriptedInputTest, KeysPressedBeforeAFrameAreAllSeenInThatFrameOnly)
{
    ScriptedInput input(1080, 1920);
    input.PressKey({ Key::Right });
    input.PressKey({ Key::Tab, true });
    // Unlike pointer edges, keys are not spread over frames: both arrive in one Poll, in the order
    // pressed.
    EXPECT_EQ(input.Poll().keys, (std::vector<KeyPress> { { Key::Right }, { Key::Tab, true } }));
    EXPECT_TRUE(input.Poll().keys.empty());
}

} // namespace
