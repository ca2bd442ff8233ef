/*
 * Walks agents over a mesh built from a scene's colliders and checks their paths, speed and
 * resting places. The fixture opens one map for all tests, and its helpers set a destination and
 * step the engine until the walk has ended. Walks within a test start where the one before
 * stopped, so their order matters. Expected positions come from the sizes in the map, less the
 * margin that the mesh keeps from edges and obstacles.
 */
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A hall with a locked counter in the middle, a kerb in the north, and a yard in the east that nothing leads to.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // Heights matter here: the floor's top is at 0, the kerb's at 0.15 and the bench's at
        // 0.45. The hall ends at x = 10 and the yard begins at 12. The counter is inactive and
        // still has to block the way, while the three things at x = 7 must not.
        OpenScene(R"([
          {"name": "Guest", "position": [0, 0, -4], "components": {"NavMeshAgent": {"Speed": 2}}},
          {"name": "Map", "components": {"NavMeshSurface": {}}, "children": [
            {"position": [0, -1, 0], "components": {"BoxCollider": {"Size": [20, 2, 20]}}},
            {"position": [15, -1, 0], "components": {"BoxCollider": {"Size": [6, 2, 6]}}},
            {"position": [0, 0, 8.5], "components": {"BoxCollider": {"Size": [20, 0.3, 3]}}},
            {"position": [0, 1, 0], "active": false, "components": {"BoxCollider": {"Size": [6, 2, 2]}}},
            {"position": [-7, 0, -7], "rotation": [0, 30, 0], "components": {"BoxCollider": {"Size": [3, 0.9, 3]}}},
            {"position": [7, 0, -2], "components": {"NavMeshIgnore": {}}, "children": [{"components": {"BoxCollider": {}}}]},
            {"position": [7, 0, 0], "components": {"BoxCollider": {"IsTrigger": true}}},
            {"position": [7, 0, 2], "components": {"BoxCollider": {}, "RigidBody": {"IsKinematic": true}}}]}])");
    }

    static NavMeshAgent& Guest() { return Get<NavMeshAgent>("Guest"); }
    static const NavMesh& Mesh() { return NavMeshSurface::Current()->Mesh(); }

    // Waits for a running or pending walk to finish and checks that the agent is really at rest
    // before giving its position.
    Vec3 EndOfWalk() {
        EXPECT_TRUE(RunUntil([] { return !Guest().HasPath() && !Guest().IsPathPending(); }, 30));
        EXPECT_EQ(Guest().Velocity(), Vec3(0));
        EXPECT_EQ(Guest().RemainingDistance(), 0);
        return Guest().Position();
    }
    Vec3 WalkTo(Vec3 destination) {
        Guest().SetDestination(destination);
        return EndOfWalk();
    }
};

TEST_F(NavigationTest, TheMeshAvoidsLockedSceneryButNotZonesBodiesOrIgnoredThings) {
    const NavPath around = Mesh().FindPath({0, 0, -4}, {0, 0, 4});
    EXPECT_TRUE(around.IsComplete);
    // The straight line is 8 long but crosses the counter. Two slanted legs of about 4.3 and about
    // 2.6 along the counter's end make some 11.1.
    EXPECT_NEAR(around.Length(), 11.1f, 0.4f);
    // Just two corners: the line runs straight through the ignored box, the trigger and the moving
    // body.
    EXPECT_THAT(Mesh().FindPath({7, 0, -5}, {7, 0, 5}).Corners, ElementsAre(IsNear({7, 0, -5}), IsNear({7, 0, 5})));
    EXPECT_FALSE(Mesh().FindPath({0, 0, -4}, {15, 0, 0}).IsComplete);
}

TEST_F(NavigationTest, AWalkKeepsItsSpeedFacesItsWayAndStaysOutOfFurniture) {
    Guest().SetDestination({0, 0, 4});
    const float length = Guest().RemainingDistance();
    int frames = 0;
    for (; Guest().HasPath() && frames < 1000; ++frames) {
        const Vec3 before = Guest().Position();
        Step();
        // At a speed of 2 no frame may cover more than this, not even when turning a corner.
        ASSERT_LE(glm::distance(before, Guest().Position()), 2 * kFrame + 1e-3);
        // The counter's 6 by 2 outline, widened by 0.15 on each side.
        ASSERT_FALSE(Bounds::Around({}, {6.3f, 2, 2.3f}).Contains(Guest().Position()));
        if (frames == 60) {
            EXPECT_THAT(Guest().GetTransform().Forward() * 2.f, IsNear(Guest().Velocity(), 0.01f));
        }
    }
    // Length divided by speed gives the seconds the walk should take.
    EXPECT_NEAR(frames * kFrame, length / 2, 0.25);
    EXPECT_THAT(EndOfWalk(), IsNear({0, 0, 4}));

    const Quat facing = FromEuler({0, -135, 0});
    Guest().GetTransform().SetRotation(facing);
    WalkTo({0, 0, 4});
    // A walk to the place where it already stands must not turn the agent.
    EXPECT_EQ(Guest().GetTransform().Rotation(), facing);
}

TEST_F(NavigationTest, ADestinationOutOfReachMeansTheNearestPointInReach) {
    // The counter's near face is at z = -1, and the mesh ends a little before it.
    EXPECT_THAT(WalkTo({1, 0, -0.2f}), IsNear(Vec3(1, 0, -1.35f), 0.15f)) << "inside the counter";
    EXPECT_THAT(WalkTo({15, 0, 0}), IsNear(Vec3(9.7f, 0, 0), 0.15f)) << "in the yard";
    EXPECT_THAT(WalkTo({2, 40, -900}), IsNear(Vec3(2, 0, -9.7f), 0.15f)) << "far away";
    EXPECT_THAT(WalkTo({0, 0, 9}), IsNear({0, 0.15f, 9})) << "up the kerb";
    EXPECT_THAT(WalkTo({0, 0, 6.8f}), IsNear({0, 0, 6.8f})) << "at its foot";
    // The bench is too high to step on, so the agent stays on the floor beside it.
    EXPECT_NEAR(WalkTo({-7, 0.45f, -7}).y, 0, 0.01f) << "on the bench";
}

TEST_F(NavigationTest, ItStopsShortByItsStoppingDistance) {
    Guest().StoppingDistance = 1;
    EXPECT_THAT(WalkTo({5, 0, -4}), IsNear({4, 0, -4}));
    // The new destination is only 0.5 away, within the stopping distance, so the agent does not
    // move.
    EXPECT_THAT(WalkTo({4.5f, 0, -4}), IsNear({4, 0, -4}));
}

TEST_F(NavigationTest, AWarpOffTheMeshHoldsAndTheNextWalkBeginsThere) {
    // Only 0.05 from the counter's face at z = 1, within the strip that the mesh leaves out.
    const Vec3 workSpot{1, 0, 1.05f};
    Guest().SetDestination({5, 0, -4});
    Step(10);
    Guest().Warp(workSpot);
    RunFor(1);
    // Exactly equal: the warp ended the old walk, and the agent was not pulled back onto the mesh.
    EXPECT_EQ(EndOfWalk(), workSpot);

    Guest().SetDestination({1, 0, 5});
    Step();
    // The walk begins at the spot itself. A jump to the nearest point of the mesh would be larger
    // than this tolerance.
    EXPECT_THAT(Guest().Position(), IsNear(workSpot, 0.02f));
    EXPECT_THAT(EndOfWalk(), IsNear({1, 0, 5}));
}

TEST_F(NavigationTest, PoolingForgetsTheOldWalkAndAMovedTransformKeepsTheNewOne) {
    Guest().SetDestination({5, 0, -4});
    Step(30);
    Guest().SetActive(false);
    EXPECT_FALSE(Guest().HasPath());
    // Set while inactive, the destination waits as pending until the agent is active again.
    Guest().SetDestination({-5, 0, 4});
    EXPECT_TRUE(Guest().IsPathPending());
    Guest().SetActive(true);
    Step(30);

    Guest().GetTransform().SetPosition({-3, 0, 4});
    Step();
    // From x = -3 to x = -5 leaves 2, so the path is measured from the new place while the
    // destination is kept.
    EXPECT_NEAR(Guest().RemainingDistance(), 2, 0.05f);
    EXPECT_THAT(EndOfWalk(), IsNear({-5, 0, 4}));
}

TEST_F(NavigationTest, ACrowdAllArrivesAtOnePointEvenInLongFrames) {
    for (int i = 0; i < 200; ++i) {
        // The range spans the whole hall, so a start may lie inside the counter or in the margin
        // by the edge.
        const Vec3 start{Random::Range(-10.f, 10.f), 0, Random::Range(-10.f, 10.f)};
        CurrentScene().Clone(Object("Guest"), {}, Placement{start});
    }
    const auto crowd = CurrentScene().FindAll<NavMeshAgent>();
    for (const Ref<NavMeshAgent>& agent : crowd) agent->SetDestination({0, 0, 2});
    // 12 seconds in steps of a third: each step covers up to 0.67 at a speed of 2, so agents must
    // not overshoot corners or the goal.
    for (int i = 0; i < 36; ++i) App->Step(1.0 / 3);
    for (const Ref<NavMeshAgent>& agent : crowd) {
        ASSERT_THAT(agent->Position(), IsNear({0, 0, 2}));
        ASSERT_EQ(agent->Velocity(), Vec3(0));
    }
}

TEST_F(NavigationTest, TheNextMapHasItsOwnMeshOrAnErrorThatSaysWhyNot) {
    WalkTo({1, 0, -4});
    OpenScene(R"([{"name": "Guest", "components": {"NavMeshAgent": {}}},
                  {"components": {"NavMeshSurface": {}, "BoxCollider": {"Size": [4, 0, 4]}}}])");
    // The new floor reaches to z = 2, and the margin leaves 1.7. With the old mesh the agent would
    // have gone on to the kerb.
    EXPECT_THAT(WalkTo({0, 0, 9}), IsNear(Vec3(0, 0, 1.7f), 0.15f));

    OpenScene(R"([{"components": {"NavMeshSurface": {}}}])");
    // A surface without any collider reports one error and does not throw.
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("there is no floor")));
}

}  // namespace
}  // namespace Testing
