/*
 * Checks the café's moving scenery and small scene helpers: doors, belts, spinning and flipping
 * props, followers, switches and lasting managers. The tests put extra objects into the built café
 * from JSON, let simulated time pass and compare headings and positions with values worked out
 * from the scene.
 */
#include "game/core/helpers/small_components.h"
#include "game/world/helpers/scene_helpers.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "tests/game/cafe_test.h"

namespace Testing {
namespace {

class SceneryTest : public CafeTest {
protected:
    /// Adds objects, a JSON list, to the café under "Extra".
    void Add(std::string_view objects) {
        // The doubled braces are fmt's escape for single ones, so the list lands in the "children"
        // of a template, which is then loaded and instantiated.
        WriteContent("Extra.json", fmt::format(R"({{"children": {}}})", objects));
        Template<>::Load("Extra").Instantiate();
    }
    static float HeadingOf(std::string_view path) {
        // Folds the angle into the half turns either side of zero, so that a leaf at 270° reads as
        // -90°.
        return DeltaAngle(0, ToEuler(Object(path).GetTransform().LocalRotation()).y);
    }
};

TEST_F(SceneryTest, ADoorSwingsOnceForTheFirstAndShutsBehindTheLast) {
    Build({"Cleaner"});
    // With its worker switched off the cleaner stays where it is put, so it counts as somebody at
    // the door until the test removes it.
    InCafe<Worker>("Cleaner").SetEnabled(false);
    Object("Cafe/Cleaner").GetTransform().SetPosition(Object("Cafe/Door").Position() - kForward);
    RunFor(0.2);
    EXPECT_FALSE(InCafe<AudioSource>("Door").IsPlaying());
    StandAt("Door");
    RunFor(0.5);
    EXPECT_NEAR(HeadingOf("Cafe/Door/Left/Leaf"), -90, 0.1f);

    Object("Cafe/Cleaner").SetActive(false);
    RunFor(1);
    // The cleaner has gone but the player still stands there, so the door must stay open.
    EXPECT_NEAR(HeadingOf("Cafe/Door/Left/Leaf"), -90, 0.1f);
    StepAway();
    RunFor(0.6);
    EXPECT_NEAR(HeadingOf("Cafe/Door/Left/Leaf"), 0, 0.1f);
    StandAt("Door");
    // The door has shut in between, so this new arrival opens it afresh and its sound plays.
    EXPECT_TRUE(InCafe<AudioSource>("Door").IsPlaying());
}

TEST_F(SceneryTest, MoversKeepToTheirLoops) {
    Add(R"([{"name": "Belt", "children": [
                {"name": "First", "template": "models/props/crate", "components": {"TravelingObject": {"waypoints": "/Way"}}},
                {"name": "Second", "template": "models/props/crate", "components": {"TravelingObject": {"waypoints": "/Way"}}}]},
            {"name": "Way", "components": {"Kitchenline.Waypoints": {}}, "children": [{}, {"position": [10, 0, 0]}]},
            {"name": "Pancake", "components": {"FlippingObject": {}}},
            {"name": "Bun", "components": {"MovingObject": {}}},
            {"name": "Fan", "components": {"Rotator": {"speed": 90}}},
            {"name": "Traffic", "template": "templates/stations/traffic"}])");
    RunFor(0.25);
    // The second crate has not set out yet and is kept invisible until then.
    EXPECT_FALSE(Get<MeshRenderer>("Extra/Belt/Second/Body").IsEnabled());
    EXPECT_NEAR(Object("Extra/Bun").Position().z, 0.35f, 0.03f);
    // 90° a second for 0.25 s gives 22.5°.
    EXPECT_NEAR(HeadingOf("Extra/Fan"), 22.5f, 0.1f);
    RunFor(6.75);
    // Seven seconds have passed in all. Both crates share one path from 0 to 10 and the second
    // stays 2 behind the first.
    EXPECT_NEAR(Object("Extra/Belt/First").Position().x, 4, 0.1f);
    EXPECT_NEAR(Object("Extra/Belt/Second").Position().x, 2, 0.1f);
    EXPECT_LT(Object("Extra/Traffic/Car").Position().z, 0);
    // Upside down, upright and upside down again: three flips in a row, each given up to four
    // seconds.
    for (const float up : {-1.f, 1.f, -1.f}) {
        EXPECT_TRUE(RunUntil([&] { return Object("Extra/Pancake").GetTransform().Up().y * up > 0.999f; }, 4));
    }
}

TEST_F(SceneryTest, FollowersAndSwitchesDoWhatTheSceneAsks) {
    Add(R"([{"name": "Eye", "position": [0, 5, 0], "components": {"Kitchenline.CameraController": {}}},
            {"name": "Left", "position": [0, 2, 0]},
            {"name": "Right", "position": [4, 2, 0], "rotation": [0, 90, 0], "active": false, "children": [{"name": "Cuff"}],
             "components": {"ApplyOffsetForChildren": {"offset": [0, 1, 0]}}},
            {"name": "Tray", "components": {"FollowTarget": {"target": "/Left", "target2": "/Right", "offset2": [0, 0, 2]},
                                            "OnAwakeEnableOtherObject": {"targetObject": "/Right"}}}])");
    Step();
    StandAt("Sign");
    Get<ApplyOffsetForChildren>("Extra/Right").ApplyOffset();
    // The camera starts 5 above the origin and keeps that offset from the player wherever the
    // player goes.
    EXPECT_THAT(Object("Extra/Eye").Position(), IsNear(Player().Position() + kUp * 5.f, 0.05f));
    // The tray settles midway between its targets. The second offset turns with "Right", so (0, 0,
    // 2) becomes (2, 0, 0) and that end lies at (6, 2, 0); halfway to (0, 2, 0) is (3, 2, 0).
    EXPECT_THAT(Object("Extra/Tray").Position(), IsNear({3, 2, 0}));
    // The child sits at its parent's (4, 2, 0) and is moved up by the offset of 1.
    EXPECT_THAT(Object("Extra/Right/Cuff").Position(), IsNear({4, 3, 0}));
}

TEST_F(SceneryTest, LastingManagersAreLoadedOnlyOnce) {
    WriteContent("Lasting.json", R"({"components": {"DontDestroyObject": {}}})");
    for (const char* scene : {"One", "Two"})
        OpenScene(R"([{"components": {"ManagerLoader": {"managerTemplate": "Lasting"}}}])", scene);
    // The managers loaded in the first scene outlive it, and the loader in the second finds them
    // and adds no more.
    EXPECT_EQ(CurrentScene().FindAll<DontDestroyObject>().size(), 1);
    EXPECT_TRUE(CurrentScene().Find("DontDestroyManagers"));
}

}  // namespace

}  // namespace Testing
