/*
 * Puts a cup through timed changes, Bezier moves, shakes and lookups in a scene loaded from JSON.
 * A request names its markers and curve by key; the animator finds them, moves the cup as frames
 * pass and calls back at the end. A plain change keeps following its marker, while a Bezier holds
 * on to the points it began with. A refused request logs its reason, calls back within the call
 * and returns an empty handle.
 */
#include "foundation/animators/simple_transformer2.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::SimpleTF;
using EOption = SimpleTransformer2::EOption;
using EUpdateOption = SimpleTransformer2::EUpdateOption;
using testing::ElementsAre, testing::HasSubstr;

/// A cup, and markers for it: a turned and scaled tray, a shelf, an arc's middle, and two markers named alike.
class Transformer2Test : public EngineTest {
protected:
    // The result carries nothing; it lets the call stand as the initialiser of a member.
    bool IsOpen() {
        // Linear climbs evenly from 0 to 1. Over reaches 2 at half time and settles at 1, so it
        // can carry a value past its marker. Zero has a single key of 0, so it gives no progress
        // at all. Old comes before New in `_infos`, which decides which of the twins a lookup
        // finds.
        OpenScene(R"([
          {"name": "Animator", "components": {"SimpleTransformer2": {
            "_infos": ["/Tray", "/Shelf", "/Arc", "/Old", "/New"],
            "_curves": [
              {"Key": "Linear", "Curve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
              {"Key": "Over", "Curve": [[0, 0, 0, 0], [0.5, 2, 0, 0], [1, 1, 0, 0]]},
              {"Key": "Zero", "Curve": [[0, 0]]}]}}},
          {"name": "Cup"},
          {"name": "Tray", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
            "components": {"SimpleTransformInfo": {"Key": "Tray"}}},
          {"name": "Shelf", "position": [0, 4, 0], "components": {"SimpleTransformInfo": {"Key": "Shelf"}}},
          {"name": "Arc", "position": [5, 10, 0], "components": {"SimpleTransformInfo": {"Key": "Arc"}}},
          {"name": "Old", "position": [1, 0, 0], "components": {"SimpleTransformInfo": {"Key": "Twin"}}},
          {"name": "New", "position": [2, 0, 0], "components": {"SimpleTransformInfo": {"Key": "Twin"}}}])");
        return true;
    }

    // Must stay ahead of the members below: they are initialised in the order they are declared,
    // and they look up objects that exist only once the scene is open.
    bool isOpen = IsOpen();
    SimpleTransformer2& animator = Get<SimpleTransformer2>("Animator");
    Ref<Transform> cup = Object("Cup").GetTransform();
    Transform& tray = Object("Tray").GetTransform();
    int done = 0;
    std::function<void()> countDone = [this] { ++done; };
};

TEST_F(Transformer2Test, AChangeMovesAllItsChannelsOnOneTimerAndEndsOnTheMarker) {
    const RoutineHandle change =
        animator.Change(cup, EOption::Position | EOption::Rotation | EOption::Scale, 1, "Tray", "Linear", countDone);
    RunFor(0.5);
    // Half way from 0 to 10. The scale goes from 1 to 2 and the turn from 0 to 90 degrees, so they
    // read 1.5 and 45 at the same moment.
    EXPECT_THAT(cup->Position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_THAT(cup->LocalScale(), IsNear(Vec3(1.5f)));
    EXPECT_NEAR(ToEuler(cup->Rotation()).y, 45, 0.5);
    EXPECT_TRUE(change.IsRunning());

    tray.SetPosition(Vec3(20, 0, 0));  // the target follows a marker that moves
    // Brings the time to 1.1 s, past the end, where the marker's own value is written and exact
    // equality holds.
    RunFor(0.6);
    EXPECT_EQ(cup->Position(), Vec3(20, 0, 0));
    EXPECT_EQ(cup->LocalScale(), Vec3(2));
    EXPECT_NEAR(ToEuler(cup->Rotation()).y, 90, 1e-3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(change.IsRunning());

    // With two marker keys the first is the start. A duration of 0 finishes within the call, so
    // the empty handle here means done, not refused.
    EXPECT_FALSE(animator.Change(cup, EOption::Position, 0, "Shelf", "Tray", "Linear", countDone));
    EXPECT_EQ(cup->Position(), Vec3(20, 0, 0));  // from the shelf to the tray, in no time
    EXPECT_EQ(done, 2);

    // Stopped before a frame has passed, the change neither moves the cup nor calls back.
    animator.Change(cup, EOption::Position, 1, "Shelf", "Linear", countDone).Stop();
    RunFor(2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(cup->Position(), Vec3(20, 0, 0));
}

TEST_F(Transformer2Test, AnOvershootingCurveCarriesOnlyAnUnclampedChangePastTheMarker) {
    for (const bool isClamped : {true, false}) {
        cup->SetPosition(Vec3(0));
        float farthest = 0;
        animator.Change(cup, EOption::Position, 1, "Tray", "Over", countDone, isClamped);
        // Reads the position before each step, and 70 frames reach past the end of the one-second
        // change.
        for (int frame = 0; frame < 70; ++frame, Step()) farthest = std::max(farthest, cup->Position().x);
        // The curve's peak of 2 would take the cup to 2 * 10 = 20; clamping holds it at the
        // marker's 10.
        EXPECT_NEAR(farthest, isClamped ? 10 : 20, 0.1) << isClamped;
        EXPECT_EQ(cup->Position(), Vec3(10, 0, 0));
    }
}

TEST_F(Transformer2Test, ARefusedRequestNamesItsReasonCallsBackAtOnceAndHasNoHandle) {
    // Each request waits in a lambda until its turn, so that its callback and its error can be
    // told from those of the other rows. The second row is wrong twice, with an empty start key
    // and an unknown curve, and only the start key is reported. An option of 0 picks no channel,
    // and 8 is refused in the same way.
    const struct {
        std::function<RoutineHandle()> request;
        const char* message;
    } cases[] = {
        {[&] { return animator.Change(nullptr, EOption::Position, 1, "Tray", "Linear", countDone); },
         "[SimpleTransformer2.Change] 타겟을 찾을 수 없습니다."},
        {[&] { return animator.Change(cup, EOption::Position, 1, "", "Tray", "Nope", countDone); },
         "[SimpleTransformer2.Change] 시작 정보의 키가 없습니다."},
        {[&] { return animator.Change(cup, EOption::Position, 1, "Tray", "", countDone); },
         "[SimpleTransformer2.Change] 커브 정보의 키가 없습니다."},
        {[&] { return animator.Change(cup, EOption::Position, 1, "Sink", "Tray", "Linear", countDone); },
         "[SimpleTransformer2.Change] 시작 정보를 찾을 수 없습니다. key: Sink"},
        {[&] { return animator.Change(cup, EOption::Position, 1, "Sink", "Linear", countDone); },
         "[SimpleTransformer2.Change] 끝 정보를 찾을 수 없습니다. key: Sink"},
        {[&] { return animator.Change(cup, EOption::Position, 1, "Tray", "Nope", countDone); },
         "[SimpleTransformer2.Change] 커브 정보를 찾을 수 없습니다. key: Nope"},
        {[&] { return animator.Change(cup, EOption(0), 1, "Tray", "Linear", countDone); },
         "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 0"},
        {[&] { return animator.Change(cup, EOption(8), 1, "Tray", "Linear", countDone); },
         "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 8"},
        {[&] { return animator.ChangePositionBezier(cup, EUpdateOption::Update, 1, "", "Tray", "Linear", countDone); },
         "[SimpleTransformer2.ChangeBezier] 중간 정보의 키가 없습니다."},
        {[&] {
             return animator.ChangePositionBezier(cup, EUpdateOption::Update, 1, "Arc", "Sink", "Linear", countDone);
         },
         "[SimpleTransformer2.ChangeBezier] 끝 정보를 찾을 수 없습니다. key: Sink"},
    };
    for (const auto& refused : cases) {
        // Starts again from 0, so a 1 below means exactly one callback for this row. No frame is
        // stepped, so it must have come from within the call.
        done = 0;
        EXPECT_FALSE(refused.request()) << refused.message;
        EXPECT_EQ(done, 1) << refused.message;
        EXPECT_THAT(Errors.Take(), ElementsAre(refused.message));
    }
    EXPECT_EQ(cup->Position(), Vec3(0));

    // The key is looked up even though no channel is chosen, so the error is about the key and not
    // the option.
    animator.ChangeImmediate(cup, EOption(0), "Sink");
    animator.ChangeImmediate(cup, EOption(0), "");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("해당 키의 정보를 찾을 수 없습니다. key: Sink"),
                                           HasSubstr("변경할 정보의 키가 없습니다.")));
}

TEST_F(Transformer2Test, LookUpsFindTheLaterOfTwoMarkersAndNothingForAnEmptyKey) {
    EXPECT_EQ(animator.GetPosition("Twin"), Vec3(2, 0, 0));
    EXPECT_NEAR(animator.GetRotation("Tray").y, 90, 1e-3);
    EXPECT_EQ(animator.GetScale("Tray"), Vec3(2));
    // An empty key gives a zero vector, which a caller cannot tell from a real scale or position
    // of zero.
    EXPECT_EQ(animator.GetScale(""), Vec3(0));
    EXPECT_FALSE(animator.GetTransform("Sink"));
    EXPECT_TRUE(animator.GetCurve("Zero") && !animator.GetCurve(""));

    animator.ChangeImmediate(cup, EOption::Position | EOption::Scale, "Tray");
    EXPECT_EQ(cup->Position(), Vec3(10, 0, 0));
    EXPECT_EQ(cup->LocalScale(), Vec3(2));
    // The tray is turned by 90 degrees, but rotation was not asked for, so the cup keeps its own.
    EXPECT_EQ(cup->Rotation(), Quat());
}

TEST_F(Transformer2Test, ABezierMoveKeepsThePointsItStartedWith) {
    animator.ChangePositionBezier(cup, EUpdateOption::Update, 1, "Arc", "Tray", "Linear", countDone);
    RunFor(0.5);
    // Worked out: 0.25 * (0, 0, 0) + 0.5 * (5, 10, 0) + 0.25 * (10, 0, 0) = (5, 5, 0).
    EXPECT_THAT(cup->Position(), IsNear(Vec3(5, 5, 0), 0.2f));  // a quarter of each end and half the middle
    tray.SetPosition(Vec3(30, 0, 0));
    RunFor(0.6);
    EXPECT_EQ(cup->Position(), Vec3(10, 0, 0));

    cup->SetPosition(Vec3(0));
    // The Zero curve holds the cup at its start for the whole second. It stands on the shelf
    // afterwards only because the end is written as a step of its own.
    animator.ChangePositionBezier(cup, EUpdateOption::FixedUpdate, 1, "Arc", "Shelf", "Zero", countDone);
    RunFor(0.9);
    EXPECT_EQ(cup->Position(), Vec3(0));
    RunFor(0.2);
    EXPECT_EQ(cup->Position(), Vec3(0, 4, 0));
    EXPECT_EQ(done, 2);
}

TEST_F(Transformer2Test, AScatteredBezierEndsWithinHalfItsRangeOfTheMarker) {
    // Repeated because a single scattered end could fall within the bounds by luck.
    for (int run = 0; run < 20; ++run) {
        cup->SetPosition(Vec3(0));
        // A range of 2 spreads the end by at most 1 to either side, and a range of 0 leaves the
        // height alone. With no duration the move ends within the call, and the scatter of the
        // middle point has no say in where.
        animator.ChangeRangePositionBezier(cup, EUpdateOption::Update, 0, "Arc", Vec3(4), "Shelf", Vec3(2, 0, 2),
                                           "Linear", countDone);
        const Vec3 offset = cup->Position() - Vec3(0, 4, 0);
        EXPECT_TRUE(std::abs(offset.x) <= 1 && offset.y == 0 && std::abs(offset.z) <= 1) << offset.x << offset.z;
    }
    EXPECT_EQ(done, 20);
}

TEST_F(Transformer2Test, AShakeDartsAboutTheLevelAndComesBackToWhereItBegan) {
    // No target here, and no legs in the next call: neither may start anything. The cup is moved
    // only afterwards, so a shake begun from the old place would show.
    animator.Shake(nullptr, 1, 4, 1, 0.5f, true);
    animator.Shake(cup, 1, 0, 1, 0.5f, true);
    cup->SetPosition(Vec3(3, 1, 3));
    animator.Shake(cup, 1, 4, 1, 0.5f, true);
    float farthest = 0;
    for (int frame = 0; frame < 74; ++frame, Step()) {
        // Checked on each frame at a height of 1, so a shake that wrote a height of 0 would be
        // caught.
        EXPECT_EQ(cup->Position().y, 1);
        farthest = std::max(farthest, glm::distance(cup->Position(), Vec3(3, 1, 3)));
    }
    EXPECT_GT(farthest, 0.5f);
    EXPECT_LE(farthest, 1.0f);
    Step(2);
    EXPECT_EQ(cup->Position(), Vec3(3, 1, 3));
}

TEST_F(Transformer2Test, AGrowingShakeReachesFurtherEachLegAndARatioOfZeroStaysFinite) {
    animator.Shake(cup, 30, 3, 1, 0.5f, false);  // legs of 10 s, sampled near their ends
    std::vector<float> reaches;
    for (int leg = 0; leg < 3; ++leg) {
        // Samples at frames 590, 1190 and 1790, each 10 frames short of the end of its leg.
        Step(leg == 0 ? 590 : 600);
        reaches.push_back(glm::length(cup->Position()));
    }
    // A range of 1 with a ratio of 0.5 over three legs gives 0.5^3, 0.5^2 and 0.5^1.
    EXPECT_THAT(reaches, ElementsAre(testing::FloatNear(0.125f, 0.02f), testing::FloatNear(0.25f, 0.02f),
                                     testing::FloatNear(0.5f, 0.02f)));
    // Leaves time for a way back as long as a leg, after which the cup stands exactly where it
    // began.
    Step(620);
    EXPECT_EQ(cup->Position(), Vec3(0));

    animator.Shake(cup, 1, 3, 1, 0, false);
    // ASSERT ends the test at the first NaN, which would otherwise be reported again on the frames
    // after it.
    for (int frame = 0; frame < 80; ++frame, Step()) ASSERT_FALSE(glm::any(glm::isnan(cup->Position())));
    // 2 * 0.5^3 = 0.25. A negative count, as in the next line, gives the range back unchanged and
    // not 2 / 0.5 = 4.
    EXPECT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2, 0.5f, 3), 0.25f);
    EXPECT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2, 0.5f, -1), 2);
}

}  // namespace
}  // namespace Testing
