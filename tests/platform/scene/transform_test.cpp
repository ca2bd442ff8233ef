/*
 * Takes one cup through a move of its grandparent, a change of parent and the loss of any parent,
 * and checks that its world pose follows each time.
 */
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using TransformTest = EngineTest;

TEST_F(TransformTest, WorldValuesFollowEveryParentAndSurviveAChangeOfParent) {
    OpenScene(R"([{"name": "Cart", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                   "children": [{"name": "Tray", "position": [0, 1, 0], "children": [{"name": "Cup", "position": [0, 0, 1]}]}]},
                  {"name": "Shelf", "rotation": [0, 0, 90], "scale": 4}])");
    SceneObject& cup = Object("Cart/Tray/Cup");
    const Transform& place = cup.GetTransform();
    // The cart's quarter turn sends the cup's forward to +x and its scale doubles the step: 10 + 2
    // * 1 = 12.
    EXPECT_THAT(place.Position(), IsNear({12, 2, 0}));

    const std::uint32_t version = place.Version();
    Object("Cart").GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(place.Version(), version);
    Object("Cart").GetTransform().SetPosition({0, 0, 5});
    EXPECT_NE(place.Version(), version);
    EXPECT_THAT(place.InverseTransformPoint({4, 2, 5}), IsNear({0, 0, 1}));

    cup.SetParent(Object("Shelf"));
    EXPECT_THAT(place.TransformPoint(kForward), IsNear({4, 2, 5}));
    cup.SetParent(nullptr, Keep::LocalPose);
    // At (2, 2, 5) the cup's local position under the shelf was (2, -2, 5) / 4, which now counts
    // as its world position.
    EXPECT_THAT(place.Position(), IsNear({0.5f, -0.5f, 1.25f}));
    EXPECT_THROW(Object("Cart").SetParent(Object("Cart/Tray")), Error);
}

}  // namespace
}  // namespace Testing
