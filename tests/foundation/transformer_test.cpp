/*
 * Moves a lid, the child of the box that carries the animator, towards markers named by key, and
 * checks where it stands after given stretches of time. A timed request takes a curve, a delay and
 * a duration, while the immediate forms write their value within the call. Position, rotation and
 * scale are separate channels, and a new request replaces only what runs on its own. The box
 * stands at height 1, so world and local positions differ.
 */
#include "foundation/animators/simple_transformer.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::SimpleTF;
using testing::ElementsAre;

/// A lid inside a box, animated by the box towards markers, two of which share a key.
class TransformerTest : public EngineTest {
protected:
    bool IsOpen() {
        OpenScene(R"([
          {"name": "Box", "position": [0, 1, 0], "components": {"SimpleTransformer": {
            "_target": "Lid",
            "_infos": ["/Up", "/Aside", "/Twin", "/Twin2"],
            "_curves": [
              {"Key": "Linear", "Curve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
              {"Key": "Over", "Curve": [[0, 0, 0, 0], [0.5, 2, 0, 0], [1, 1, 0, 0]]}]}},
            "children": [{"name": "Lid"}]},
          {"name": "Up", "position": [0, 3, 0], "rotation": [0, 90, 0], "scale": 3,
            "components": {"SimpleTransformInfo": {"Key": "Up"}}},
          {"name": "Aside", "position": [2, 0, 0], "components": {"SimpleTransformInfo": {"Key": "Aside"}}},
          {"name": "Twin", "position": [5, 0, 0], "components": {"SimpleTransformInfo": {"Key": "Twin"}}},
          {"name": "Twin2", "position": [7, 0, 0], "components": {"SimpleTransformInfo": {"Key": "Twin"}}}])");
        return true;
    }

    // Comes first because the two references below are looked up in the scene that this opens.
    bool isOpen = IsOpen();
    SimpleTransformer& box = Get<SimpleTransformer>("Box");
    Transform& lid = Object("Box/Lid").GetTransform();
};

TEST_F(TransformerTest, AnAnimationWaitsItsDelayThenLandsExactlyOnTheMarker) {
    box.ChangePosition("Up", "Linear", 0.5f, 1);
    RunFor(0.49);
    EXPECT_EQ(lid.Position(), Vec3(0, 1, 0));
    // Now at 1.0 s: half a second of delay and half of the move, so half way from height 1 to 3.
    RunFor(0.51);
    EXPECT_THAT(lid.Position(), IsNear(Vec3(0, 2, 0), 0.05f));
    RunFor(0.52);
    EXPECT_EQ(lid.Position(), Vec3(0, 3, 0));

    box.ChangeLocalPosition("Aside", "Linear", 0, 0);  // local values: the box's height is not taken off
    EXPECT_EQ(lid.Position(), Vec3(2, 1, 0));

    // The delay counts scaled time too, so at scale 0 the change never begins.
    Time::SetScale(0);
    box.ChangeLocalScale("Up", "Linear", 0.5f, 1);
    RunFor(3);
    EXPECT_EQ(lid.LocalScale(), Vec3(1));
}

TEST_F(TransformerTest, ANewRequestStopsTheOneOnItsChannelWhetherWorldOrLocal) {
    // Would run until 3 s. The lid can rest exactly on Aside at 1.6 s only if the world request
    // below has stopped it.
    box.ChangeLocalPosition("Up", "Linear", 0, 3);
    box.ChangeRotation("Up", "Linear", 0, 1);
    RunFor(0.5);
    box.ChangePosition("Aside", "Linear", 0, 1);
    box.ChangeLocalScaleImmediate("Up");
    RunFor(1.1);
    EXPECT_EQ(lid.Position(), Vec3(2, 0, 0));
    EXPECT_NEAR(ToEuler(lid.Rotation()).y, 90, 1e-3);
    EXPECT_EQ(lid.LocalScale(), Vec3(3));

    box.ChangeRotation("Aside", "Linear", 0, 1);
    RunFor(0.5);
    // Half way back to no turn, the immediate form sets 90 degrees and also stops the running
    // turn, which would otherwise end at 0.
    box.ChangeRotationImmediate("Up");
    RunFor(1);
    EXPECT_NEAR(ToEuler(lid.Rotation()).y, 90, 1e-3);
}

TEST_F(TransformerTest, AnOvershootingCurveIsClampedAndTheFirstOfTwoMarkersWins) {
    float highest = 0;
    box.ChangePosition("Up", "Over", 0, 1);
    for (int frame = 0; frame < 70; ++frame, Step()) highest = std::max(highest, lid.Position().y);
    // Unclamped, the curve's peak of 2 would lift the lid to 1 + 2 * 2 = 5.
    EXPECT_EQ(highest, 3);

    // The first listed marker answers to a shared key here, while SimpleTransformer2 takes the
    // later one.
    box.ChangeLocalPositionImmediate("Twin");
    EXPECT_EQ(lid.LocalPosition(), Vec3(5, 0, 0));
    Object("Twin").Destroy();  // gone is gone, even before the end of the frame
    box.ChangePositionImmediate("Twin");
    EXPECT_EQ(lid.Position(), Vec3(7, 0, 0));
}

TEST_F(TransformerTest, ARefusalNamesTheOperationAndChangesNothing) {
    box.ChangeLocalScale("Up", "Bounce", 0, 1);
    box.ChangeRotation("Attic", "Linear", 0, 1);
    Object("Box/Lid").Destroy();
    box.ChangeLocalRotationImmediate("Up");
    EXPECT_THAT(
        Errors.Take(),
        ElementsAre("[SimpleTF.SimpleTransformer.ChangeLocalScale] 해당 키의 커브를 찾을 수 없습니다. key: Bounce",
                    "[SimpleTF.SimpleTransformer.ChangeRotation] 해당 키의 정보를 찾을 수 없습니다. key: Attic",
                    "[SimpleTF.SimpleTransformer.ChangeLocalRotationImmediate] 타겟이 지정되지 않았습니다."));
    // Read through a plain reference with no frame stepped since the Destroy; keep it that way, as
    // the lid may not outlast the frame.
    EXPECT_EQ(lid.LocalScale(), Vec3(1));
    EXPECT_EQ(lid.Rotation(), Quat());
}

}  // namespace
}  // namespace Testing
