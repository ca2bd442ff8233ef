/*
 * Plays clips, controllers, timelines and camera rigs in a small test scene and checks the poses
 * they give at chosen moments. The fixture writes the clips and a controller as JSON, then opens a
 * scene whose Arm those clips move. A test sets parameters, lets time pass with Step or RunFor,
 * and reads transforms back. The expected numbers follow from the key times and values in the
 * fixture, so a change to a clip there shifts the results of several tests.
 */
#include "platform/animation/animator.h"

#include "platform/animation/camera_rig.h"
#include "platform/animation/timeline_player.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        const auto clip = [&](std::string name, std::string_view property, std::string_view times,
                              std::string_view values) {
            WriteContent(
                "clips/" + name + ".json",
                fmt::format(R"({{"Tracks": [{{"Node": "Arm", "Property": "{}", "Times": {}, "Values": {}}}]}})",
                            property, times, values));
        };
        clip("Walk", "Position", "[0, 1]", "[[0, 0, 0], [2, 0, 0]]");
        clip("Run", "Position", "[0, 0.5]", "[[0, 4, 0], [2, 4, 0]]");
        // The short way from 350 to 70 degrees is 80 degrees through zero, so after 0.75 seconds
        // the yaw is 350 + 60 = 410, that is 50.
        clip("Wave", "Rotation", "[0, 1]", "[[0, 350, 0], [0, 70, 0]]");
        clip("Stir", "Scale", "[0]", "[3]");
        WriteContent("controllers/person.json", R"({
            "Parameters": [{"Name": "Speed"}, {"Name": "IsActing", "Type": "Bool"}, {"Name": "Greet", "Type": "Trigger"}],
            "States": [{"Name": "Move", "By": "Speed", "Blend": [{"At": 1, "Clip": "clips/Walk"}, {"At": 3, "Clip": "clips/Run"}]},
                       {"Name": "Act", "Clip": "clips/Wave"},
                       {"Name": "Greet", "Clip": "clips/Wave", "Loop": false}],
            "Transitions": [{"To": "Act", "When": ["IsActing", "Speed < 0.1"], "Duration": 0.5},
                            {"From": ["Act"], "To": "Move", "When": ["!IsActing"], "Duration": 0},
                            {"From": ["Move"], "To": "Greet", "When": ["Greet"], "Duration": 0},
                            {"From": ["Greet"], "To": "Move", "AtEnd": true}]})");
        // Arm rests at z = 8, which no clip holds, so the rest pose can be told from an animated
        // one.
        OpenScene(R"([{"name": "Person", "components": {"Animator": {"Controller": "controllers/person"}},
                       "children": [{"name": "Body", "children": [{"name": "Arm", "position": [0, 0, 8]}]}]}])");
    }

    static Animator& Person() { return Get<Animator>("Person"); }
    static Transform& Arm() { return CurrentScene().FindByName("Arm")->GetTransform(); }
};

TEST_F(AnimationTest, ABlendMixesItsNeighboursAndKeepsThemInStep) {
    // Speed 2 lies midway between the entries at 1 and 3, so both clips weigh one half. At 1.5
    // cycles a second the phase is then 0.5, where both have x = 1, and y is half of Run's 4.
    Person().SetFloat("Speed", 2);
    RunFor(1);  // Half way between one and two cycles a second.
    EXPECT_THAT(Arm().LocalPosition(), IsNear({1, 2, 0}));
    // Beyond the last entry Run plays alone. At two cycles a second the phase goes on from 0.5 to
    // 0.8, hence x = 1.6; a restarted phase would give 0.6.
    Person().SetFloat("Speed", 9);
    RunFor(0.15);
    EXPECT_THAT(Arm().LocalPosition(), IsNear({1.6, 4, 0}));
}

TEST_F(AnimationTest, ATransitionCrossFadesAndWhatAClipLeavesOutReturnsToRest) {
    Step();
    Person().SetBool("IsActing", true);
    // Half way through the fade the name is already that of the new state, while z is the mean of
    // Walk's 0 and the rest position's 8.
    RunFor(0.25);
    EXPECT_EQ(Person().StateName(), "Act");
    EXPECT_NEAR(Arm().LocalPosition().z, 4, 1e-3);
    RunFor(0.5);
    EXPECT_THAT(Arm().LocalPosition(), IsNear({0, 0, 8}));
    EXPECT_NEAR(ToEuler(Arm().LocalRotation()).y, 50, 0.01);

    // Stir has no Rotation track, so the turn left by Wave must fall back to the rest rotation.
    Person().OverrideClip("Wave", LoadAsset<AnimationClip>("clips/Stir"));
    Step();
    EXPECT_EQ(Arm().LocalScale(), Vec3(3));
    EXPECT_EQ(Arm().LocalRotation(), Quat());
}

TEST_F(AnimationTest, ATriggerPlaysOnceAndLapsesWhenNothingTakesIt) {
    Person().SetTrigger("Greet");
    RunFor(0.9);
    // No transition out of Greet asks for this trigger. If it stayed set, the return to Move would
    // start Greet again and the last check would fail.
    Person().SetTrigger("Greet");
    EXPECT_EQ(Person().StateName(), "Greet");
    RunFor(0.3);
    EXPECT_EQ(Person().StateName(), "Move");
}

TEST_F(AnimationTest, APooledCharacterStartsAfreshAndAnUnseenOneKeepsItsStateWithoutMoving) {
    Person().PoseOnlyWhenDrawn = true;
    Person().SetBool("IsActing", true);
    RunFor(1);
    EXPECT_EQ(Person().StateName(), "Act");
    // Going inactive clears the state and the parameters. Were IsActing still true, the animator
    // would enter Act again and the pose below would not be Walk's.
    Person().SetActive(false);
    Person().SetActive(true);
    RunFor(0.5);
    EXPECT_EQ(Arm().LocalPosition(), Vec3(0, 0, 8));
    // Half a second of Walk has passed without touching Arm, and Pose applies it at once: x = 1.
    Person().Pose();
    EXPECT_THAT(Arm().LocalPosition(), IsNear({1, 0, 0}));
}

TEST_F(AnimationTest, AFaultyControllerOrClipNamesItsMistake) {
    WriteContent("a.json", R"({"States": [{"Name": "A"}], "Transitions": [{"To": "A", "When": ["Tired"]}]})");
    WriteContent("b.json", R"({"Tracks": [{"Node": "Arm", "Times": [1, 0], "Values": [0, 0]}]})");
    EXPECT_FALSE(LoadAsset<AnimatorController>("a"));
    EXPECT_FALSE(LoadAsset<AnimationClip>("b"));
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr(R"(a.json: Transitions: 0: there is no Parameter "Tired")"),
                                           HasSubstr("b.json: the track of \"Arm\" needs ascending times")));
}

TEST_F(AnimationTest, ATimelineStagesEachThingAtItsTimeAndFinishesOnce) {
    OpenScene(R"([{"name": "Opening", "children": [{"name": "Arm"}, {"name": "Caption"},
                    {"name": "Encore", "components": {"TimelinePlayer": {"Duration": 9, "PlayOnEnable": false}}}],
                   "components": {"TimelinePlayer": {"Duration": 2,
                    "Appearances": [{"Target": "Caption", "Start": 0.4, "End": 1}],
                    "Performances": [{"Target": ".", "Clip": "clips/Walk"}, {"Target": ".", "Clip": "clips/Run", "Start": 1}],
                    "Cues": [{"Time": 1, "Call": {"Target": "Encore", "Method": "Play"}}]}}}])",
              "Opening");
    int finishes = 0;
    Get<TimelinePlayer>("Opening").Finished.Subscribe(Arm(), [&] { ++finishes; });
    EXPECT_FALSE(Object("Opening/Caption").IsActive());
    RunFor(0.5);
    EXPECT_TRUE(Object("Opening/Caption").IsActive());
    EXPECT_THAT(Arm().LocalPosition(), IsNear({1, 0, 0}));
    // Three seconds have now passed, one more than the Duration. Run began at 1 and holds its last
    // pose. Encore, started by the cue at 1, runs on for its own nine seconds and stands at 2.
    RunFor(2.5);
    EXPECT_FALSE(Object("Opening/Caption").IsActive());
    EXPECT_THAT(Arm().LocalPosition(), IsNear({2, 4, 0}));
    EXPECT_NEAR(Get<TimelinePlayer>("Opening/Encore").Elapsed(), 2, 0.05);
    EXPECT_EQ(finishes, 1);
}

TEST_F(AnimationTest, TheRigFollowsTheBestCameraAndGlidesBetweenThem) {
    OpenScene(R"([{"name": "Camera", "components": {"CameraRig": {"BlendTime": 1}}},
                  {"name": "Player"}, {"name": "Table", "position": [20, 0, 0]},
                  {"name": "Main", "rotation": [90, 0, 0], "components": {"VirtualCamera": {"Follow": "/Player", "Damping": 0.5}}},
                  {"name": "Show", "rotation": [90, 0, 0], "active": false,
                   "components": {"VirtualCamera": {"Follow": "/Table", "Priority": 11, "Distance": 30}}}])",
              "Stage");
    const SceneObject& camera = Object("Camera");
    Step();
    // Turned by 90 degrees the camera looks straight down, so it hangs above what it follows.
    EXPECT_THAT(camera.Position(), IsNear({0, 10, 0}));

    Object("Show").SetActive(true);
    // Show wins by its priority and wants (20, 30, 0), so half of the one second blend from (0,
    // 10, 0) gives (10, 20, 0).
    RunFor(0.5);
    EXPECT_THAT(camera.Position(), IsNear({10, 20, 0}));
    // The way back starts from where the camera stands, not from Show's own place, so one frame
    // later it has hardly moved.
    Object("Show").SetActive(false);
    Step();
    EXPECT_THAT(camera.Position(), IsNear(Vec3(10, 20, 0), 0.1f));
    RunFor(1);

    Object("Player").GetTransform().SetPosition({0, 0, 1});
    // Damping acts as a time constant: after 0.5 seconds a share of 1/e of the distance is left.
    RunFor(0.5);
    EXPECT_THAT(camera.Position(), IsNear({0, 10, 1 - std::exp(-1.0f)}));
}

}  // namespace
}  // namespace Testing
