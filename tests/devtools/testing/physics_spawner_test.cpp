/*
 * Drops crates from a spawner three units above a floor and checks when copies appear, when they
 * stop and where they come to rest. Each test calls Open with its own limit, then advances time
 * and counts the rigid bodies in the scene.
 */
#include "devtools/testing/physics_spawner.h"

#include "platform/physics/rigid_body.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

/// A spawner above a floor, dropping crates.
class PhysicsSpawnerTest : public EngineTest {
protected:
    void Open(int maxCount) {
        // The template has to be written before the scene that names it is opened.
        WriteContent("templates/crate.json", R"({"components": {"BoxCollider": {"Size": 0.5}, "RigidBody": {}}})");
        OpenScene(R"([
          {"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"Size": [20, 1, 20]}}},
          {"name": "Spawner", "position": [0, 3, 0], "components": {"PhysicsSpawner": {
            "spawnTemplate": "templates/crate", "spawnInterval": 1.5, "spawnPosition": [0.02, 0, 0],
            "maxCount": )" +
                  std::to_string(maxCount) + "}}}]");
    }
    static std::vector<Ref<RigidBody>> Crates() { return CurrentScene().FindAll<RigidBody>(); }
};

TEST_F(PhysicsSpawnerTest, CopiesFallAndPileUpUntilTheCountIsReached) {
    Open(3);
    Step();
    EXPECT_EQ(Crates().size(), 1);
    EXPECT_NEAR(Crates()[0]->Position().y, 3, 0.01f);
    RunFor(7);
    EXPECT_EQ(Crates().size(), 3);
    EXPECT_EQ(Get<PhysicsSpawner>("Spawner").currentCount, 3);

    // The floor's top is at -0.5 + 0.5 = 0 and a crate is 0.5 high, so three stacked centres lie
    // at 0.25, 0.75 and 1.25.
    std::vector<float> heights;
    for (const Ref<RigidBody>& crate : Crates()) heights.push_back(crate->Position().y);
    std::ranges::sort(heights);
    EXPECT_THAT(heights, testing::ElementsAre(testing::FloatNear(0.25f, 0.05f), testing::FloatNear(0.75f, 0.05f),
                                              testing::FloatNear(1.25f, 0.05f)));
    RunFor(3);
    EXPECT_EQ(Crates().size(), 3);
}

TEST_F(PhysicsSpawnerTest, NoCountMakesNothing) {
    Open(0);
    RunFor(3);
    EXPECT_THAT(Crates(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
