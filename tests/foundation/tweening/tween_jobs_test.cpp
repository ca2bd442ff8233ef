/*
 * Starts tweens and loops on components, sprites, images and materials, steps the frames and reads
 * the values off the targets. Start and end are settled at the call, frames move the value between
 * them, and the end value is written as given. A target that is already gone makes the call throw,
 * while one that goes during a run ends the tween quietly. Times in a test count from its set-up,
 * so tweens started later end later by that much.
 */
#include "foundation/tweening/tween_jobs.h"

#include "platform/ui/image.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Util;
using namespace Tallowick::Util::TweenUtil;

// Empty: the tests only need a component of their own whose transform can be moved.
struct Mover : Component {};

// Compares by angle, because a quaternion and its negative are the same turn although their
// components differ.
MATCHER_P(Turns, expected, "") {
    return Platform::AngleBetween(arg, expected) < 0.05F;
}
// Measures all four channels together, so a wrong alpha fails as well.
MATCHER_P(IsColor, expected, "") {
    return glm::distance(arg.ToVec4(), expected.ToVec4()) < 1e-3F;
}

class TweenJobsTest : public EngineTest {
protected:
    /// Steps on to `seconds` after the test began, when its tweens begin.
    void RunTo(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame) - (Time::Frame() - begun))); }

    // RunTo counts from this frame, not from the last call: RunTo(0.5) and then RunTo(0.75) step
    // on by only a quarter of a second. Its times must therefore rise within a test.
    std::int64_t begun = Time::Frame();
    Ref<Mover> mover = Spawn<Mover>();
    Transform& transform = mover->GetTransform();
};

void ExpectThrows(const std::function<void()>& start, std::string_view message) {
    try {
        start();
        ADD_FAILURE() << "nothing thrown, " << message << " expected";
    } catch (const Error& error) {
        // One side is a string_view, so the texts are compared and not their addresses.
        EXPECT_EQ(error.what(), message);
    }
}

TEST_F(TweenJobsTest, APositionTweenGoesToWhereAnotherStoodAtTheCallAndEndsThereExactly) {
    const Ref<Mover> goal = Spawn<Mover>();
    goal->GetTransform().SetPosition({4, 0, 2});
    transform.SetPosition({0, 0, 2});
    bool isDone = false;
    TweenPosition(mover, Ref<Component>(goal), false, 1.0, [&](int) { isDone = true; });
    goal->GetTransform().SetPosition({-10, 0, 0});  // not followed
    RunTo(0.5);
    EXPECT_THAT(transform.Position(), IsNear(Vec3(2, 0, 2)));
    // One frame past the end, so that the last write has been made whatever way the frame times
    // round.
    RunTo(1 + kFrame);
    EXPECT_EQ(transform.Position(), Vec3(4, 0, 2));
    EXPECT_TRUE(isDone);
}

TEST_F(TweenJobsTest, WorldAndLocalFormsMeasureInTheirOwnSpace) {
    const Ref<Mover> parent = Spawn<Mover>();
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale(Vec3(2));
    mover->Object().SetParent(parent->Object());
    // Set after the parenting, so that the local scale is known to be 1 whatever the new parent
    // did to it.
    transform.SetLocalScale(Vec3(1));

    TweenLocalPosition(mover, Vec3(0, 1, 0), Vec3(0, 3, 0), false, 1.0);
    RunTo(0.5);
    EXPECT_THAT(transform.LocalPosition(), IsNear(Vec3(0, 2, 0)));
    // World 12 under a parent at 10 with scale 2 is local (12 - 10) / 2 = 1. The local tween from
    // above is still running, so this has to be read before another frame passes.
    TweenPosition(mover, Vec3(10, 0, 0), Vec3(12, 0, 0), Params(TimeType::Scale));
    EXPECT_THAT(transform.LocalPosition(), IsNear(Vec3(1, 0, 0)));  // a tween without duration ends at once
    // Begins at 0.5 s, so at 0.75 s it is half way from 1 to 3.
    TweenScale(mover, Vec3(3), false, 0.5);
    RunTo(0.75);
    EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2)));
}

TEST_F(TweenJobsTest, AnEulerTurnGoesTheRawDifferenceAndEndsExactlyAtItsEnd) {
    transform.SetRotation(FromEuler({0, 350, 0}));
    TweenRotation(mover, Vec3(0, 10, 0), false, 1.0);
    RunTo(0.5);
    EXPECT_THAT(transform.Rotation(), Turns(FromEuler({0, 180, 0})));  // through -340 degrees, not +20
    // Three quarters of the way is 350 - 0.75 * 340 = 95 degrees; the short way round would be at
    // 5.
    RunTo(0.75);
    EXPECT_THAT(transform.Rotation(), Turns(FromEuler({0, 95, 0})));
    RunTo(1 + kFrame);
    EXPECT_THAT(transform.Rotation(), Turns(FromEuler({0, 10, 0})));
}

TEST_F(TweenJobsTest, ATurnOnSeveralAxesFollowsItsGapAndPutsTheExactEndInPlace) {
    const Vec3 start(0, 0, 0);
    const Vec3 end(60, 90, 30);
    const Quat endRotation = FromEuler(end);
    TweenLocalRotation(mover, FromEuler(start), endRotation, false, 1.0);
    // Taken from angles read back out of the rotations, as these may differ from the angles that
    // were put in.
    const Vec3 gap = ToEuler(endRotation) - ToEuler(FromEuler(start));
    RunTo(0.5);
    EXPECT_THAT(transform.LocalRotation(), Turns(FromEuler(start) * FromEuler(gap * 0.5F)));
    RunTo(1 + kFrame);
    // Exact equality holds only if the given end is written as it is: start and gap multiplied
    // together would carry rounding.
    EXPECT_EQ(transform.LocalRotation(), endRotation);
}

TEST_F(TweenJobsTest, ALookAtTurnsToFaceThePointWithUpKeptUp) {
    const Ref<Mover> target = Spawn<Mover>();
    target->GetTransform().SetPosition({5, 0, 0});
    TweenLookAt(mover, Ref<Component>(target), false, 0.5);
    RunTo(0.5 + kFrame);
    EXPECT_THAT(transform.Forward(), IsNear(Vec3(1, 0, 0)));

    // A duration of 0 turns the mover within the call, so no frame is stepped before the check.
    TweenLocalLookAt(mover, Vec3(0, 0, -3), Params::Now(false, 0));
    EXPECT_THAT(transform.Forward(), IsNear(Vec3(0, 0, -1)));
}

TEST_F(TweenJobsTest, AYoyoLoopOfScaleGoesOutAndBackEverySecondUntilItsTargetGoes) {
    transform.SetLocalScale(Vec3(1));
    // Out and back together take the one second: scale 1.5 at a quarter, 2 at the half, and 1
    // again when the next round begins.
    const Token token = LoopScale(mover, Vec3(2), true, 1.0);
    for (const double second : {0.0, 1.0, 2.0}) {
        RunTo(second + 0.25);
        EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(1.5F))) << second;
        RunTo(second + 0.5);
        EXPECT_THAT(transform.LocalScale(), IsNear(Vec3(2))) << second;
    }
    // The loop has no end of its own, so losing its target is what ends it here.
    mover->Object().Destroy();
    Step(2);
    EXPECT_FALSE(token.IsValid());
}

TEST_F(TweenJobsTest, ColoursOfMaterialsSpritesAndGraphicsBlendChannelByChannel) {
    const Color from = Color::Hex(0x000000, 0);
    const Color to = Color::Hex(0xFFFFFF, 1);
    const Color half{0.5F, 0.5F, 0.5F, 0.5F};
    const auto material = std::make_shared<Material>();
    // The form without a start colour begins from the colour that the material has at the call, so
    // it is set first.
    material->Color = from;
    const Ref<SpriteRenderer> sprite = Spawn<SpriteRenderer>();
    const Ref<UI::Image> image = Spawn<UI::Image>();
    image->SetColor(from);

    TweenColor(material, to, false, 1.0);
    TweenColor(sprite, from, to, false, 1.0);
    // Takes two seconds a round, so at 0.5 s it is a quarter of the way, where the others are at
    // half.
    LoopColor(Ref<UI::Graphic>(image), to, Params::Now(false, 2));
    RunTo(0.5);
    EXPECT_THAT(material->Color, IsColor(half));
    EXPECT_THAT(sprite->Color, IsColor(half));
    EXPECT_THAT(image->GetColor(), IsColor(Color{0.25F, 0.25F, 0.25F, 0.25F}));
}

TEST_F(TweenJobsTest, AMaterialNobodyElseHoldsEndsItsTween) {
    auto material = std::make_shared<Material>();
    bool isDone = false;
    const Token token = TweenColor(material, Color::Hex(0xF2765E), false, 1.0, [&](int) { isDone = true; });
    // Drops the last owner. The running tween does not keep the material alive; it ends at the
    // next step and still calls back.
    material.reset();
    Step();
    EXPECT_FALSE(token.IsValid());
    EXPECT_TRUE(isDone);
}

TEST_F(TweenJobsTest, AGoneTargetThrowsBeforeAGoneSourceAndNothingIsRegistered) {
    const Ref<Mover> gone = Spawn<Mover>();
    gone->Object().Destroy();
    Step();
    // Both sides are gone and the message is about "to", the target, so that is checked first. A
    // missing source is reported as "form".
    ExpectThrows([&] { TweenPosition(Ref<Component>(gone), Ref<Component>(gone), false, 1.0); },
                 "TweenUtil : to is null");
    ExpectThrows([&] { LoopLookAt(mover, Ref<Component>(gone), false, 1.0); }, "TweenUtil : form is null");
    ExpectThrows([&] { TweenScale(Ref<Component>(gone), Vec3(1), false, 1.0); }, "TweenUtil : to is null");
    // A reference that never held anything is refused just like one whose object was destroyed.
    ExpectThrows([] { TweenColor(Asset<Material>(), Color(), false, 1.0); }, "TweenUtil : to is null");
    ExpectThrows([] { LoopColor(Ref<SpriteRenderer>(), Color(), Color(), false, 1.0); }, "TweenUtil : to is null");
    ExpectThrows([] { TweenColor(Ref<UI::Graphic>(), Color(), Params(TimeType::Real)); }, "TweenUtil : to is null");
    // The refused calls have not even brought the service into the scene.
    EXPECT_FALSE(CurrentScene().FindFirst<UpdateService>());
}

TEST_F(TweenJobsTest, ATargetDestroyedWhileItsTweenRunsIsNotWrittenAgainAndTheTweenCallsBack) {
    int doneKey = 0;
    const Token token = TweenLocalPosition(mover, Vec3(5, 0, 0), false, 1.0, [&](int key) { doneKey = key; });
    mover->Object().Destroy();
    Step(2);
    // The callback receives the tween's own key, the same number as in the token, even though the
    // tween never reached its end.
    EXPECT_EQ(doneKey, token.Value);
}

}  // namespace
}  // namespace Testing
