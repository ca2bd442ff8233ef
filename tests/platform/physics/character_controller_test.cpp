/*
 * Walks a character through small scenes built of boxes and checks where it ends up. The fixture
 * lays a floor whose top is at y 0, a test adds its obstacles, and Walk then calls Move once a
 * frame. Positions are those of the feet, and the expected stops lie 0.3 from a face, the body's
 * radius. At 3 metres a second, 60 frames cover 3 metres.
 */
#include "platform/physics/character_controller.h"

#include "platform/physics/rigid_body.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

class CharacterControllerTest : public EngineTest {
protected:
    CharacterControllerTest() {
        // Player is a member, so it is spawned before this floor is added.
        AddBox({0, -0.5f, 0}, {200, 1, 200});
        Step();
    }

    static SceneObject& AddBox(Vec3 position, Vec3 size, Vec3 angles = {}) {
        const Ref<BoxCollider> box = Spawn<BoxCollider>();
        box->Size = size;
        box->GetTransform().SetPositionAndRotation(position, FromEuler(angles));
        return box->Object();
    }

    /// Walks as the player does, pressed down by a frame's worth of gravity.
    void Walk(Vec3 velocity, int frames, float frame = kFrame) {
        // Gravity takes the frame twice, once for the speed gained and once for the distance. That
        // speed is not carried over, so the push down is the same in each call.
        for (int i = 0; i < frames; ++i) Player->Move((velocity + kGravity * frame) * frame);
    }

    Ref<CharacterController> Player = Spawn<CharacterController>();
};

TEST_F(CharacterControllerTest, LandsAndThenStandsPerfectlyStill) {
    Player->GetTransform().SetPosition({31.7f, 0.1f, -44.3f});
    Walk({}, 1);
    EXPECT_FALSE(Player->IsGrounded());
    Walk({}, 60);
    EXPECT_THAT(Player->Position(), IsNear(Vec3(31.7f, 0, -44.3f), 2e-3f));

    // Being pressed down for 600 frames must leave the version as it was, which is stricter than
    // comparing positions within a tolerance.
    const std::uint32_t version = Player->GetTransform().Version();
    Walk({}, 600);
    EXPECT_TRUE(Player->IsGrounded());
    EXPECT_EQ(Player->GetTransform().Version(), version);
    EXPECT_EQ(Player->Velocity(), Vec3(0));
}

TEST_F(CharacterControllerTest, SlidesAlongAWallOfManyPiecesAndRestsInTheCorner) {
    for (int i = 0; i < 8; ++i) AddBox({i, 1, 1}, {1, 2, 0.2f});
    AddBox({7, 1, 0}, {0.2f, 2, 4});
    Walk({3, 0, 3}, 100);
    // The wall's face is at z 0.9, which holds the player at 0.6 while it slides the full 5 metres
    // past the joints. Another 100 frames would reach x 10, but the end wall's face at 6.9 stops
    // it at 6.6.
    EXPECT_THAT(Player->Position(), IsNear(Vec3(5, 0, 0.6f), 0.03f));
    EXPECT_THAT(Player->Velocity(), IsNear(Vec3(3, 0, 0), 0.2f));

    Walk({3, 0, 3}, 100);
    EXPECT_THAT(Player->Position(), IsNear({6.6f, 0, 0.6f}));
    EXPECT_THAT(Player->Velocity(), IsNear(Vec3(0, 0, 0), 0.01f));
}

TEST_F(CharacterControllerTest, NeverLeavesARoomOfThinWallsAtFullSpeedInLongFrames) {
    for (const float heading : {10, 130, 250}) {
        AddBox(FromEuler({0, heading, 0}) * Vec3(0, 0.25f, 3), {14, 0.5f, 0.02f}, {0, heading, 0});
    }
    AddBox({1, 0.4f, 1}, {1, 0.8f, 1}, {0, 30, 0});
    for (int i = 0; i < 3000; ++i) {
        const Vec3 velocity = FromEuler({0, Random::Range(0.f, 360.f), 0}) * kForward * 8.5f;
        // One long frame carries the player 8.5 / 3, about 2.8 metres, against walls 0.02 thick,
        // so a test of the end point alone would miss them.
        i % 2 ? Walk(velocity, 2, 1.0f / 3) : Walk(velocity, 10);
        ASSERT_NEAR(Player->Position().y, 0, 2e-3f) << i;
        for (const float heading : {10, 130, 250}) {
            // The inner faces are 2.99 out, so the body's middle may come to 2.69, and 0.03 is
            // left for tolerance.
            ASSERT_LT(glm::dot(Player->Position(), FromEuler({0, heading, 0}) * kForward), 2.72f) << i;
        }
    }
}

TEST_F(CharacterControllerTest, TakesKerbsAndRampsButNotBenchesOrNarrowGaps) {
    AddBox({0, 0, 3}, {2, 0.3f, 4});
    AddBox({10, 0, 3}, {2, 0.6f, 4});
    // The ramp is tilted about its middle, so its near half is under the floor and the climb
    // begins near z 3.
    AddBox({20, 0, 3}, {2, 0.01f, 6}, {-20, 0, 0});
    // The gap runs from x 29.75 to 30.25, which is 0.5 for a body 0.6 wide, and the player meets
    // it slightly off centre.
    AddBox({29.25f, 1, 2}, {1, 2, 1});
    AddBox({30.75f, 1, 2}, {1, 2, 1});
    const auto endOfWalkFrom = [&](float x) {
        Player->GetTransform().SetPosition({x, 0, 0});
        Walk({0, 0, 3}, 80);
        return Player->Position();
    };
    // The kerb's top at 0.15 is climbed and the full 4 metres are walked, while the bench's top at
    // 0.3 is too high and its face stops the player.
    EXPECT_THAT(endOfWalkFrom(0), IsNear(Vec3(0, 0.15f, 4), 0.01f));
    EXPECT_THAT(endOfWalkFrom(10), IsNear(Vec3(10, 0, 0.7f), 0.01f));
    EXPECT_GT(endOfWalkFrom(20).y, 0.25f);
    EXPECT_LT(endOfWalkFrom(30.02f).z, 1.5f);
}

TEST_F(CharacterControllerTest, StepsOutOfWhatAppearsAroundItButNotThroughTheWallBehind) {
    AddBox({0, 1, 0.5f}, {20, 2, 0.1f});
    // Forward is the nearer way out of this box, 0.75 against 1.75, but the wall stands there, so
    // the player has to go back.
    AddBox({0, 0.5f, -0.5f}, {6, 1, 1.9f});
    Walk({}, 1);
    EXPECT_THAT(Player->Position(), IsNear(Vec3(0, 0, -1.77f), 0.05f));
    EXPECT_EQ(Player->Velocity(), Vec3(0));
}

TEST_F(CharacterControllerTest, PassesTriggersAndWhatWasSwitchedOffOrMovedAway) {
    AddBox({0, 1, 1}, Vec3(1)).GetComponent<Collider>()->IsTrigger = true;
    SceneObject& barrier = AddBox({0, 1, 3}, Vec3(1));
    SceneObject& cart = AddBox({0, 1, 5}, Vec3(1));
    Walk({0, 0, 3}, 60);
    EXPECT_NEAR(Player->Position().z, 2.2f, 1e-3f);

    barrier.SetActive(false);
    // No Step follows, so the walk must notice both changes by itself. The barrier would hold the
    // player at 2.2 and the cart at 4.2.
    cart.GetTransform().SetPosition({5, 1, 5});
    Walk({0, 0, 3}, 80);
    EXPECT_NEAR(Player->Position().z, 6.2f, 1e-3f);
}

}  // namespace
}  // namespace Testing
