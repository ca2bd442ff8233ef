/*
 * Checks how a camera maps world points to the screen and back, and which camera counts as the
 * main one when others are destroyed or switched off.
 */
#include "platform/render/camera.h"

#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsCountFromTheBottomLeftAndLeadBack) {
    OpenScene(R"([{"position": [-10, 0, 0], "rotation": [0, 90, 0], "components": {"Camera": {"FieldOfView": 90}}}])");
    Camera& camera = *Camera::Main();
    const Vec3 point(0, 5, -2.5f);
    // The camera looks along x, so the point is 10 deep, 5 up and 2.5 to the right. On a 540 by
    // 960 screen, perspective gives 270 + 480 * 2.5 / 10 = 390 across.
    for (const auto& [isOrthographic, expected] : {std::pair(false, Vec3(390, 720, 10)), {true, Vec3(510, 960, 10)}}) {
        camera.IsOrthographic = isOrthographic;
        EXPECT_THAT(camera.WorldToScreenPoint(point), IsNear(expected));
        EXPECT_THAT(camera.ScreenToWorldPoint(expected), IsNear(point));
    }
    EXPECT_LT(camera.WorldToScreenPoint({-11, 0, 0}).z, 0);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstToDrawToTheScreen) {
    OpenScene(R"([{"name": "Showcase", "components": {"Camera": {"Depth": -5}}},
                  {"name": "Over", "components": {"Camera": {"Depth": 1}}},
                  {"name": "World", "components": {"Camera": {}}}])");
    // Drawing into a texture rules this camera out, though its depth is the lowest.
    Get<Camera>("Showcase").TargetTexture = std::make_shared<RenderTexture>(Int2(8));
    EXPECT_EQ(Camera::Main()->Name(), "World");
    Object("World").Destroy();
    EXPECT_EQ(Camera::Main()->Name(), "Over");
    Object("Over").SetActive(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace Testing
