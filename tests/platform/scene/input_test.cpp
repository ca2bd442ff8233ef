/*
 * Queues touches, keys and joystick values between frames and checks what the following frames
 * show of them.
 */
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, QuickTapsAndKeyStrokesAreEachSeen) {
    Input& input = CurrentInput();
    for (const Vec2& place : {Vec2(1, 2), Vec2(30, 40)}) {
        input.BeginTouch(place);
        input.MoveTouch(place + 1.f);
        input.EndTouch(place + 2.f);
    }
    input.PressKey(Key::Escape);
    input.ReleaseKey(Key::Escape);

    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        for (const Touch& touch : input.Touches())
            seen += fmt::format("{} {} ", EnumName(touch.Phase), touch.Position.x);
        seen += input.WentDown(Key::Escape) ? "down; " : input.WentUp(Key::Escape) ? "up; " : "; ";
    }
    // Both taps are queued before the first frame, yet a begin and its end never share one. The
    // move to 2 is absorbed by the end at 3, and the key goes down with the last touch's end but
    // comes up a frame later.
    EXPECT_EQ(seen, "Began 1 ; Ended 3 ; Began 30 ; Ended 32 down; up; ; ");
}

TEST_F(InputTest, KeysAndTheJoystickShareTheAxes) {
    Input& input = CurrentInput();
    input.SetAxis(kVerticalAxis, 0.5f);
    input.PressKey(Key::W);
    input.PressKey(Key::Left);
    Step();
    EXPECT_EQ(Vec2(input.Axis(kHorizontalAxis), input.Axis(kVerticalAxis)), Vec2(-1, 1));
    // Takes effect without another step: the held keys stop counting, while the joystick's 0.5
    // remains.
    input.IsTyping = true;
    EXPECT_EQ(Vec2(input.Axis(kHorizontalAxis), input.Axis(kVerticalAxis)), Vec2(0, 0.5f));
}

}  // namespace
}  // namespace Testing
