/*
 * Checks the easing curves by their formulas and the tweens by running them on a scene object. A
 * test starts tweens on the transform of the cup, steps the engine, and compares positions, scales
 * and the number of callbacks. Callbacks are tied to an owner as well as to the tween's target,
 * and several tests turn on which of the two is still alive. Tweens::Count shows whether finished
 * tweens have been let go.
 */
#include "platform/animation/tweens.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public EngineTest {
protected:
    Ref<SceneObject> cup = CurrentScene().Create("Cup");
    // Bound to the cup's transform, so the cup has to be declared, and thereby created, before it.
    Transform& place = cup->GetTransform();
    Referable owner;
    int calls = 0;
    const std::function<void()> count = [this] { ++calls; };
};

TEST(EaseTest, CurvesAreUnbrokenAndPassThroughTheirKnownValues) {
    for (const auto& [ease, name] : kEnumMembers<Ease>) {
        for (int i = 0; i < 1000; ++i) {
            // A break between two branches of a piecewise curve would show as a jump between
            // neighbouring samples.
            ASSERT_NEAR(Eased(ease, float(i) / 1000), Eased(ease, float(i + 1) / 1000), 0.05f) << name << " at " << i;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    // OutBack overshoots: 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0877, more than its end value.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.5f), 1.0877f, 1e-4f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.5f), 0.7656f, 1e-4f);
    // This falls into the last small bounce, a branch that the sample at 0.5 does not reach.
    EXPECT_NEAR(Eased(Ease::OutBounce, 0.95f), 0.9845f, 1e-4f);
}

TEST_F(TweenTest, StartsFromWhereItIsAfterItsDelayAndEndsExactlyOnTime) {
    Tweens::Move(place, {3, 0, 0}, 0.3f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete(owner, [&] {
        // The 100 would give away a tween that still counts as running inside its own completion
        // callback.
        calls += Tweens::IsRunning(place) ? 100 : 1;
    });
    RunFor(0.25);
    // The cup is moved during the delay, and the start is read when the delay ends. At 0.65
    // seconds the tween is half way from 1 to 3; a start read at the call would give 1.5.
    place.SetPosition({1, 0, 0});
    RunFor(0.4);
    EXPECT_THAT(place.Position(), IsNear({2, 0, 0}));
    EXPECT_TRUE(Tweens::IsRunning(place));
    RunFor(0.15);
    EXPECT_EQ(place.Position(), Vec3(3, 0, 0));
    RunFor(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, EachKindPassesThroughItsMiddleToItsEnd) {
    struct Case {
        std::string name;
        std::function<Tween()> start;
        // One point shows a move, a turn and a change of scale alike, because TransformPoint
        // applies all three.
        Vec3 middle, end;  ///< Of the point one metre ahead of the object.
    };
    const std::vector<Vec3> corner{{0, 0, 1}, {3, 0, 1}};
    const Case cases[] = {
        {"jump",
         [&] {
             return Tweens::Jump(place, {2, 0, 0}, 1.5f, 1, 1);
         },
         {1, 1.5, 1},
         {2, 0, 1}},
        {"path", [&] { return Tweens::Path(place, corner, 1); }, {1, 0, 2}, {3, 0, 2}},
        {"curve",
         [&] {
             return Tweens::Path(place, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom);
         },
         {1, 1, 1},
         {2, 0, 1}},
        {"short turn",
         [&] {
             // 270 degrees is a quarter turn to the left by the short way, so the middle is at -45
             // degrees. FullAngle below really passes through 270 on its way to 540.
             return Tweens::Rotate(place, {0, 270, 0}, 1);
         },
         {-0.7071, 0, 0.7071},
         {-1, 0, 0}},
        {"full turn",
         [&] {
             return Tweens::Rotate(place, {0, 540, 0}, 1, RotateMode::FullAngle);
         },
         {-1, 0, 0},
         {0, 0, -1}},
        {"added turn",
         [&] {
             return Tweens::LocalRotate(place, {360, 0, 0}, 1, RotateMode::Add);
         },
         {0, 0, -1},
         {0, 0, 1}},
        {"punch", [&] { return Tweens::PunchScale(place, Vec3(0.5f), 1, 3); }, {0, 0, 0.7}, {0, 0, 1}},
        {"yoyo", [&] { return Tweens::Scale(place, Vec3(3), 0.5f).SetLoops(2, LoopType::Yoyo); }, {0, 0, 3}, {0, 0, 1}},
    };
    for (const Case& test : cases) {
        // The scale is not reset here, so a case must end at scale 1 or it spoils the ones after
        // it.
        place.SetPositionAndRotation({}, {});
        test.start().SetEase(Ease::Linear);
        RunFor(0.5);
        EXPECT_THAT(place.TransformPoint(kForward), IsNear(test.middle)) << test.name;
        RunFor(0.5);
        EXPECT_THAT(place.TransformPoint(kForward), IsNear(test.end)) << test.name;
        EXPECT_EQ(Tweens::Count(), 0) << test.name;
    }
}

TEST_F(TweenTest, ASequencePlaysItsPartsInOrderInEveryLoopWhateverTheFrameLength) {
    // One loop lasts 0.2 + 0.05 + 0.2 = 0.45 seconds. Steps of 0.3 cross both the border between
    // loops and the second callback, which must still see the exact values of its moment.
    for (const double frame : {kFrame, 0.3}) {
        std::vector<float> seen;
        // Position and scale in one number: x = 1 at scale 2 gives 21. The second 10 shows that a
        // new loop starts from the first values again.
        const auto note = [&] { seen.push_back(place.Position().x + place.LocalScale().x * 10); };
        place.SetPosition({});
        place.SetLocalScale(Vec3(1));
        const Tween sequence = Sequence(place)
                                   .AppendCallback(owner, note)
                                   .Append(Tweens::Move(place, {1, 0, 0}, 0.2f))
                                   .Join(Tweens::Scale(place, Vec3(2), 0.1f))
                                   .AppendInterval(0.05f)
                                   .AppendCallback(owner, note)
                                   .Append(Tweens::Move(place, {5, 0, 0}, 0.2f))
                                   .SetLoops(2)
                                   .OnComplete(owner, note);
        while (sequence.IsRunning()) App->Step(frame);
        EXPECT_THAT(seen, ElementsAre(10, 21, 10, 21, 25)) << frame;
    }
}

TEST_F(TweenTest, EndsWithItsTargetAndCallsNoOwnerThatIsGone) {
    const Ref<SceneObject> saucer = CurrentScene().Create("Saucer");
    Tweens::Move(place, {1, 0, 0}, 1).SetLoops(kForever).OnComplete(owner, count);
    // Its target lives on and the tween runs out, but the cup that owns the callback is gone by
    // then.
    Tweens::Move(saucer->GetTransform(), {1, 0, 0}, 0.5f).OnComplete(cup, count);
    Sequence(saucer).Append(Tweens::Scale(place, Vec3(2), 0.5f));
    Step();
    cup->Destroy();
    Step();
    // A new object must not inherit the tweens of a destroyed one, even if it takes over its
    // place.
    EXPECT_FALSE(Tweens::IsRunning(CurrentScene().Create("Heir")->GetTransform()));
    RunFor(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, CallbacksMayKillDestroyChangeSceneAndThrow) {
    WriteContent("scenes/Next.json", R"({"objects": []})");
    // A throwing step ends the tween without completing it: the error comes once and count is not
    // called.
    Tweens::Run(owner, 1, [](float) { throw Error("in a step"); }).OnComplete(owner, count);
    Tweens::Move(place, {}, 0.1f).OnComplete(owner, [] { throw Error("in a callback"); });
    Sequence(place)
        .AppendInterval(0.1f)
        .AppendCallback(owner,
                        [&] {
                            // This kills the sequence that is running the callback, so its last
                            // callback is dropped, and also the Move started after it, which is
                            // due at the same moment.
                            Tweens::Kill(place);
                            // Many tweens are added while the running ones are being stepped, and
                            // they lose their target right after.
                            for (int i = 0; i < 100; ++i) Tweens::Scale(place, Vec3(2), 1).OnComplete(owner, count);
                            cup->Destroy();
                            CurrentScene().Load("Next");
                        })
        .AppendCallback(owner, count);
    Tweens::Move(place, {}, 0.1f).OnComplete(owner, count);

    RunFor(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CurrentScene().Name(), "Next");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("in a step"), HasSubstr("in a callback")));
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTheGameStandsStill) {
    Time::SetScale(0);
    const Tween held = Tweens::Move(place, {1, 0, 0}, 0.1f).OnComplete(owner, count);
    Tweens::Scale(place, Vec3(2), 0.1f).IgnoreTimeScale();
    RunFor(1);
    EXPECT_EQ(place.Position(), Vec3(0));
    EXPECT_EQ(place.LocalScale(), Vec3(2));
    // Complete works while time stands still: it jumps to the end and calls the callback.
    held.Complete();
    EXPECT_EQ(place.Position(), Vec3(1, 0, 0));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Testing
