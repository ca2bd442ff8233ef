/*
 * Exercises four small components: followers that share their leader's visibility, a steady
 * rotation, mouse input turned into callbacks, and a sprite flip-book. The first three are tested
 * in small scenes or on a plain object, and the flip-book has a fixture that writes its sprites
 * and opens a scene with an image and a world renderer. Tests change a state, advance frames and
 * look at the result, because several effects come a frame later or depend on scaled time.
 */
#include "foundation/components/simple_mouse_input.h"
#include "foundation/components/simple_rotation.h"
#include "foundation/components/sprite_animator.h"
#include "foundation/components/visible_follower.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
using testing::ElementsAre;

using ComponentsTest = EngineTest;

TEST_F(ComponentsTest, FollowersAppearAFrameAfterTheirLeaderAndGoWithIt) {
    // The null between the two followers must be skipped without cutting off Glow, which comes
    // after it.
    OpenScene(
        R"([{"name": "Sign", "active": false, "components": {"VisibleFollower": {"_followers": ["/Lamp", null, "/Glow"]}}},
                  {"name": "Lamp", "active": false}, {"name": "Glow", "active": false}])");
    Object("Sign").SetActive(true);
    EXPECT_FALSE(Object("Lamp").IsActive());
    Step();
    EXPECT_TRUE(Object("Lamp").IsActive());
    EXPECT_TRUE(Object("Glow").IsActive());

    Object("Sign").SetActive(false);
    EXPECT_FALSE(Object("Lamp").IsActive());
    EXPECT_FALSE(Object("Glow").IsActive());

    // Gone again before the frame came, it shows nothing.
    Object("Sign").SetActive(true);
    Object("Sign").SetActive(false);
    // Two frames are enough for a show left over from the brief activation to come through, if
    // hiding had not cancelled it.
    Step(2);
    EXPECT_FALSE(Object("Lamp").IsActive());
}

TEST_F(ComponentsTest, ARotationTurnsTheChosenAxesInScaledTimeFromWhereItWasAuthored) {
    OpenScene(
        R"([{"name": "Fan", "rotation": [0, 30, 0], "components": {"SimpleRotation": {"_y": true, "_speedY": 90, "_speedX": 45}}},
                  {"name": "Still", "components": {"SimpleRotation": {"_x": true}}}])");
    // Only y is switched on, so the x speed of 45 has no effect. One second at 90 degrees turns 30
    // into 120, and two seconds at half speed add another 90.
    RunFor(1);
    EXPECT_THAT(ToEuler(Object("Fan").GetTransform().LocalRotation()), IsNear(Vec3(0, 120, 0), 0.01f));
    Time::SetScale(0.5f);
    RunFor(2);
    EXPECT_THAT(ToEuler(Object("Fan").GetTransform().LocalRotation()), IsNear(Vec3(0, 210, 0), 0.01f));

    // An axis without a speed: it stays still, even when it is given one later.
    SimpleRotation& still = Get<SimpleRotation>("Still");
    still.SetSpeedX(90);
    RunFor(1);
    EXPECT_EQ(Object("Still").GetTransform().LocalRotation(), Quat());
    EXPECT_EQ(still.SpeedX(), 90);
    EXPECT_TRUE(still.EnableX());
}

TEST_F(ComponentsTest, MouseInputCallsDownMoveAndUpWithPositionsAndDeltas) {
    std::vector<std::string> calls;
    const auto record = [&](std::string kind) {
        return [&calls, kind](const Vec3& at) { calls.push_back(fmt::format("{} {} {}", kind, at.x, at.y)); };
    };
    SimpleMouseInput mouse;
    mouse.Init(record("down"), record("move"), record("up"));
    // The mouse is updated by hand, after the step, so that it sees the touch that was set up just
    // before the frame.
    const auto frame = [&] {
        Step();
        mouse.Update();
    };

    // Pressed in one frame and let go in the next.
    CurrentInput().BeginTouch({10, 20});
    frame();
    EXPECT_TRUE(mouse.IsPressed);
    CurrentInput().EndTouch({40, 60});
    frame();
    // A release in the very next frame gives no move call in between. The delta is still taken
    // from the press: (40 - 10, 60 - 20) = (30, 40).
    EXPECT_THAT(calls, ElementsAre("down 10 20", "up 40 60"));
    EXPECT_EQ(mouse.Delta, Vec3(30, 40, 0));
    EXPECT_EQ(mouse.MoveDistance(), Vec3(30, 40, 0));
    EXPECT_FALSE(mouse.IsPressed);

    // Held, it moves every frame, moved or not; let go of by hand, it calls nothing more.
    calls.clear();
    CurrentInput().BeginTouch({5, 5});
    frame();
    frame();
    CurrentInput().MoveTouch({8, 9});
    frame();
    EXPECT_THAT(calls, ElementsAre("down 5 5", "move 5 5", "move 8 9"));
    // The delta counts from the frame before, (8 - 5, 9 - 5), and not from the start of the
    // frame's own touch.
    EXPECT_EQ(mouse.Delta, Vec3(3, 4, 0));
    mouse.ReleaseMouse();
    frame();
    CurrentInput().EndTouch({8, 9});
    frame();
    // Neither the release by hand nor the later end of the touch adds an "up", so the count stays
    // at three.
    EXPECT_EQ(calls.size(), 3u);

    SimpleMouseInput silent;
    // With empty callbacks there is nothing to call, but the press must still be tracked.
    silent.Init({}, {}, {});
    CurrentInput().BeginTouch({1, 1});
    Step();
    silent.Update();
    EXPECT_TRUE(silent.IsPressed);
}

/// Three frames of a flip-book, each of its own size, on an image and in the world.
class SpriteAnimatorTest : public EngineTest {
protected:
    SpriteAnimatorTest() {
        // Each sprite is as wide and high as the number in its name, so the picture's size tells
        // which native size was applied.
        for (int size : {4, 8, 12})
            WriteContent(fmt::format("sprites/frame{}.svg", size),
                         fmt::format(R"(<svg width="{0}" height="{0}"></svg>)", size));
    }

    void Open(std::string_view animator) {
        // Doubled braces come out of fmt as single ones. The lone pair takes the animator's
        // remaining fields, so callers pass bare key and value pairs without braces around them.
        // The picture starts at 1 by 1, unlike any sprite.
        OpenScene(fmt::format(R"([
            {{"name": "Canvas", "components": {{"Canvas": {{}}}}, "children": [
              {{"name": "Picture", "components": {{"RectTransform": {{"Size": [1, 1]}}, "Image": {{}}}}}}]}},
            {{"name": "Steam", "components": {{"SpriteRenderer": {{}}}}}},
            {{"name": "Book", "components": {{"SpriteAnimator": {{
              "m_Sprites": ["sprites/frame4", "sprites/frame8", "sprites/frame12"], "m_Image": "/Canvas/Picture",
              "m_Renderer": "/Steam", {}}}}}}}])",
                              animator));
    }
    static std::string OnImage() {
        const Asset<Sprite>& sprite = Get<UI::Image>("Canvas/Picture").GetSprite();
        // A dash stands for no sprite, so a test can tell "nothing shown yet" from a frame.
        return sprite ? sprite->Name() : "-";
    }
    static std::string InWorld() {
        const Asset<Sprite>& sprite = Get<SpriteRenderer>("Steam").Sprite;
        return sprite ? sprite->Name() : "-";
    }
};

TEST_F(SpriteAnimatorTest, PlaysEachSpriteForItsIntervalAndStopsOnTheLast) {
    Open(R"("m_Interval": 0.1, "playOnAwake": true, "m_SetNativeSize": true)");
    EXPECT_EQ(OnImage(), "frame4");
    EXPECT_EQ(InWorld(), "frame4");
    EXPECT_EQ(UI::RectTransform::Of(Object("Canvas/Picture")).Size(), Vec2(4));
    RunFor(0.1);
    EXPECT_EQ(OnImage(), "frame8");
    RunFor(0.1);
    EXPECT_EQ(OnImage(), "frame12");
    EXPECT_EQ(InWorld(), "frame12");
    EXPECT_EQ(UI::RectTransform::Of(Object("Canvas/Picture")).Size(), Vec2(12));
    RunFor(1);
    EXPECT_EQ(OnImage(), "frame12");

    // Playing again starts over.
    Get<SpriteAnimator>("Book").Play(true);
    EXPECT_EQ(OnImage(), "frame4");
    // This play was started with true and loops: three intervals of 0.1 seconds pass all three
    // sprites and come round to the first. Without the loop it would rest on frame12, as it did
    // above.
    RunFor(0.3);
    EXPECT_EQ(OnImage(), "frame4");
}

TEST_F(SpriteAnimatorTest, ALoopWithoutAnIntervalShowsASpriteAFrameAndOneWithoutSpritesEnds) {
    Open(R"("m_Interval": 0, "playOnAwake": true, "m_Loop": true)");
    std::vector<std::string> shown{OnImage()};
    for (int i = 0; i < 4; ++i) {
        Step();
        shown.push_back(OnImage());
    }
    EXPECT_THAT(shown, ElementsAre("frame4", "frame8", "frame12", "frame4", "frame8"));

    SpriteAnimator& book = Get<SpriteAnimator>("Book");
    // With no sprites left the looping play has to end by itself. The picture keeps frame8, the
    // last one the earlier play had shown.
    book.m_Sprites.clear();
    book.Play(true);
    Step();
    EXPECT_EQ(OnImage(), "frame8");
}

TEST_F(SpriteAnimatorTest, WaitsForPlayUnlessToldToPlayOnItsOwn) {
    Open(R"("m_Interval": 0.1)");
    EXPECT_EQ(OnImage(), "-");
    Get<SpriteAnimator>("Book").Play(false);
    // The first sprite is set inside Play, before a frame has passed.
    EXPECT_EQ(InWorld(), "frame4");
}

}  // namespace
}  // namespace Testing
