/*
 * Moves the main camera between named viewpoints and checks its position, direction and field of
 * view along the way. The fixture's scene holds the camera, the markers and a director that maps
 * keys to viewpoints and curves. Tests give the director a move, advance time and read the camera;
 * a new move takes over from the one still running, starting from wherever the camera is.
 */
#include "foundation/camera/camera_controller.h"

#include "platform/render/camera.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::Util::SimpleCC;
using testing::ElementsAre, testing::HasSubstr;

/// A camera, three viewpoints (the kitchen's marker carries a field of view of 30) and two curves.
class CameraControllerTest : public EngineTest {
protected:
    CameraControllerTest() {
        // Several entries are there for edge cases. Door is listed twice with different markers,
        // Kitchen has a Transform and an InfoCollector in different places so a test can tell
        // which was used, Nowhere has no Transform, and Empty has no curve.
        OpenScene(R"([
            {"name": "Camera", "components": {"Camera": {"FieldOfView": 60}}},
            {"name": "Door", "position": [0, 0, 10], "rotation": [0, 90, 0]},
            {"name": "Counter", "position": [4, 2, 0]},
            {"name": "KitchenMarker", "position": [9, 9, 9]},
            {"name": "Kitchen", "position": [-6, 3, 0], "rotation": [30, 0, 0], "components": {"CameraInfo": {"_fieldOfView": 30}}},
            {"name": "Director", "components": {"CameraController": {
                "_cameraInfos": [
                    {"Key": "Door", "Transform": "/Counter"},
                    {"Key": "Counter", "Transform": "/Counter"},
                    {"Key": "Kitchen", "Transform": "/KitchenMarker", "InfoCollector": "/Kitchen"},
                    {"Key": "Door", "Transform": "/Door"},
                    {"Key": "Nowhere"}],
                "_curveInfos": [
                    {"Key": "Linear", "Curve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                    {"Key": "Jump", "Curve": [[0, 1], [1, 1]]},
                    {"Key": "Empty"}]}}}])");
    }

    static CameraController& Director() { return Get<CameraController>("Director"); }
    static Camera& View() { return *Camera::Main(); }
    static Vec3 At() { return View().Position(); }
};

TEST_F(CameraControllerTest, AnImmediatePlacementTakesTheMarkersPoseAndItsFieldOfView) {
    Director().CameraMoveToImmediate("Kitchen");
    EXPECT_THAT(At(), IsNear(Vec3(-6, 3, 0))) << "the marker with the field of view is the viewpoint";
    EXPECT_THAT(View().GetTransform().Forward(), IsNear(Object("Kitchen").GetTransform().Forward()));
    EXPECT_EQ(View().FieldOfView, 30);

    Director().CameraMoveToImmediate("Door");
    EXPECT_THAT(At(), IsNear(Vec3(0, 0, 10))) << "the later entry of a key wins";
    // The door marker is turned 90 degrees about y, which swings forward round to the right.
    EXPECT_THAT(View().GetTransform().Forward(), IsNear(kRight));
    EXPECT_EQ(View().FieldOfView, 30) << "without a field of view the camera keeps its own";

    Director().CameraMoveToImmediate("Pantry");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("key: Pantry")));
    EXPECT_THAT(At(), IsNear(Vec3(0, 0, 10)));
    EXPECT_EQ(Director().GetCameraInfo("Pantry"), nullptr);
    EXPECT_EQ(Director().GetCurve("Linear")->Key, "Linear");
}

TEST_F(CameraControllerTest, AMoveFollowsItsCurveAndWidensTheViewEvenlyInTime) {
    Director().CameraMoveTo("Kitchen", "Linear", 1);
    // The move has taken its first step inside the call, where the curve is still 0, so the camera
    // has not left the origin.
    EXPECT_THAT(At(), IsNear(Vec3(0)));
    // Halfway through, each value is midway: the position between the origin and (-6, 3, 0), the
    // field of view between 60 and 30, and the pitch between 0 and 30.
    RunFor(0.5);
    EXPECT_THAT(At(), IsNear(Vec3(-3, 1.5f, 0)));
    EXPECT_NEAR(View().FieldOfView, 45, 1e-3f);
    EXPECT_NEAR(ToEuler(View().GetTransform().Rotation()).x, 15, 0.5f);
    // The two runs add up to 1.05 seconds, a little past the end, so that rounding in the frame
    // times cannot leave the move unfinished.
    RunFor(0.55);
    EXPECT_EQ(At(), Object("Kitchen").Position()) << "it ends exactly on the viewpoint";
    EXPECT_EQ(View().FieldOfView, 30);

    Director().CameraMoveToImmediate("Door");
    // A value other than the scene's 60 shows that a move starts from what the camera has at that
    // moment.
    View().FieldOfView = 70;
    Time::SetScale(0.5f);
    Director().CameraMoveTo("Kitchen", "Jump", 2);
    EXPECT_THAT(At(), IsNear(Vec3(-6, 3, 0))) << "the curve is 1 from the first step";
    EXPECT_EQ(View().FieldOfView, 70);
    // At half speed two seconds are one scaled second of the two, so the field of view is (70 +
    // 30) / 2 = 50. It goes by time and not by the curve, which has already put the position at
    // its end.
    RunFor(2);
    EXPECT_THAT(At(), IsNear(Vec3(-6, 3, 0)));
    EXPECT_NEAR(View().FieldOfView, 50, 1e-3f) << "half of the move in scaled time";
    RunFor(2.05);
    EXPECT_EQ(View().FieldOfView, 30);
    EXPECT_THAT(Errors.Take(), testing::IsEmpty());
}

TEST_F(CameraControllerTest, ANewMoveReplacesTheOldAndAMissingCurvePlacesAtOnce) {
    View().FieldOfView = 50;
    Director().CameraMoveTo("Kitchen", "Linear", 2);
    RunFor(1);
    EXPECT_NEAR(View().FieldOfView, 40, 1e-3f);
    // Counter has no field of view of its own, so the 40 reached halfway from 50 to 30 must stay.
    // A kitchen move still running would pull it on to 30.
    Director().CameraMoveTo("Counter", "Linear", 0);
    EXPECT_THAT(At(), IsNear(Vec3(4, 2, 0))) << "a move without time snaps in its first step";
    RunFor(1);
    EXPECT_THAT(At(), IsNear(Vec3(4, 2, 0))) << "the kitchen move was stopped";
    EXPECT_NEAR(View().FieldOfView, 40, 1e-3f);

    Director().CameraMoveTo("Kitchen", "Bounce", 1);
    Director().CameraMoveTo("Counter", "Empty", 1);
    Director().CameraMoveTo("Nowhere", "Linear", 1);
    Director().CameraMoveTo("Cellar", "Linear", 1);
    // The first two calls lack a usable curve and report that the camera is moved at once, to
    // Kitchen and then to Counter. The last two report a key without a Transform and an unknown
    // key, and leave the camera at Counter.
    EXPECT_THAT(
        Errors.Take(),
        ElementsAre(
            HasSubstr("카메라를 즉시 이동시킵니다. curve: Bounce"), HasSubstr("curve: Empty"),
            "[SimpleCameraController.CameraMoveTo] 해당 키 의 Transform 정보를 찾을 수 없습니다. camera: Nowhere",
            "[SimpleCameraController.CameraMoveTo] 해당 키 의 카메라 정보를 찾을 수 없습니다. key: Cellar"));
    EXPECT_THAT(At(), IsNear(Vec3(4, 2, 0)));
    EXPECT_EQ(View().FieldOfView, 30) << "the kitchen placement took its field of view";
}

}  // namespace
}  // namespace Testing
