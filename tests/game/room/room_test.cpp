/*
 * Tries the room in two ways: RoomTest steps the scene inside the test's own process, where
 * objects, draw counts and sound can be read directly, and RoomWindowTest launches the program and
 * sees only its screenshots and the preferences it saves. In the window tests the player's
 * position is therefore known only after the game has saved it, on quitting or on being minimised.
 */
#include <csignal>
#include <numeric>

#include "platform/audio/audio_output.h"
#include "platform/host/launch.h"
#include "tests/support/window_test.h"

namespace Testing {
namespace {

constexpr Int2 kHelpButton{270, 80};
constexpr Int2 kOnThePanel{270, 390};
constexpr Color kCream = Color::Hex(0xFFF3DC);

class RoomTest : public DrawnTest {
protected:
    RoomTest() {
        OpenFirstScene();
        Step();
    }
};

TEST_F(RoomTest, ThePlayerRunsUntilTheCounterStopsThem) {
    const Transform& leg = Object("Player").FindDescendant("LegL")->GetTransform();
    // The resting pose is copied before any key goes down; the leg's swing away from it shows that
    // the run is animated.
    const Quat standing = leg.LocalRotation();
    CurrentInput().PressKey(Key::Up);
    CurrentInput().PressKey(Key::Left);
    EXPECT_TRUE(RunUntil([&] { return AngleBetween(leg.LocalRotation(), standing) > 15; }));
    // Both keys stay held, so the player keeps pushing and the position checked is where the way
    // is blocked.
    RunFor(2);
    EXPECT_THAT(Object("Player").Position(), IsNear(Vec3(0.5f, 0, 1.65f), 0.1f));
}

TEST_F(RoomTest, ItIsDrawnWithinTheBudget) {
    Draw();
    EXPECT_LE(Stats().DrawCalls, 10);
    EXPECT_LE(Stats().Triangles, 60'000);
}

TEST_F(RoomTest, TheButtonSoundsAndOpensThePanel) {
    // The loopback has to be open before the tap, or the click's sound would not be in what is
    // read back.
    ASSERT_TRUE(OpenAudioLoopback());
    Tap(kHelpButton);
    EXPECT_GT(std::ranges::max(ReadAudioLoopback(0.2).Samples), 0.02f);
    Draw();
    EXPECT_THAT(PixelAt(kOnThePanel), HasColor(kCream));
}

class RoomWindowTest : public WindowTest {
protected:
    /// Waits until the camera has followed the player some way.
    bool ViewMovesFrom(const Image& before) const {
        return Eventually([&] {
            const Image now = Screenshot();
            // Counts the pixels that differ, pair by pair, so both images must be of one size.
            // More than a third must change, which the player's own movement on a still view would
            // hardly reach.
            const int changed = std::inner_product(now.Pixels().begin(), now.Pixels().end(), before.Pixels().begin(), 0,
                                                   std::plus(), std::not_equal_to());
            return changed > std::ssize(now.Pixels()) / 3;
        });
    }

    /// Ends the game, and returns where the player was on the screen's axes: right and away.
    Vec2 QuitAndFindPlayer(int signal) {
        Game->Signal(signal);
        EXPECT_EQ(Game->Wait(), 0) << Game->ErrorOutput();
        const Preferences saved(Data / "prefs.db");
        // The start at 0.5, 0 is taken off, and the rest is turned by 45 degrees to match the
        // view. A walk of -1, 1 in x and z becomes about -1.41, 0: straight to the left.
        const Vec2 walked = Vec2(saved.GetFloat("RoomPlayerX"), saved.GetFloat("RoomPlayerZ")) - Vec2(0.5f, 0);
        return Vec2(walked.x - walked.y, walked.x + walked.y) / std::sqrt(2.0f);
    }
};

TEST_F(RoomWindowTest, AMouseDragWalksThePlayerAndTheButtonOpensThePanel) {
    Launch();
    const Image before = Screenshot();
    MoveMouse({270, 500});
    PressMouse();
    // The drag goes 200 down the screen, hence the negative second axis expected at the end.
    MoveMouse({270, 300});
    ASSERT_TRUE(ViewMovesFrom(before));
    ReleaseMouse();

    Click(kHelpButton);
    EXPECT_TRUE(Shows(kOnThePanel, kCream));
    EXPECT_LT(QuitAndFindPlayer(SIGTERM).y, -0.1f);
}

TEST_F(RoomWindowTest, AKeyWalksThePlayer) {
    Launch();
    const Image before = Screenshot();
    // The key is never released, so the walk lasts until the signal ends the game.
    PressKey("a");
    ASSERT_TRUE(ViewMovesFrom(before));
    EXPECT_LT(QuitAndFindPlayer(SIGINT).x, -0.1f);
}

TEST_F(RoomWindowTest, MinimisingIsAPauseThatSaves) {
    Launch();
    Minimise();
    // The preferences are opened afresh at each try, as the other process writes them. The game
    // still running afterwards shows that the save did not come from quitting.
    EXPECT_TRUE(Eventually([&] { return Preferences(Data / "prefs.db").HasKey("RoomPlayerX"); }));
    EXPECT_TRUE(Game->IsRunning());
}

}  // namespace
}  // namespace Testing
