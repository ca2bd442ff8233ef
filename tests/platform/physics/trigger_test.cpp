/*
 * Checks which enter, stay and exit calls colliders get as things move, appear and vanish. A
 * Witness notes the name of a visitor with a plus when it comes and a minus when it goes, and the
 * tests compare these notes. Changes are made between steps, and SeenBy steps the engine before it
 * reads, so the notes tell what physics made of them. Reading also empties the notes, so the next
 * call returns just what is new.
 */
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes who comes and goes. Like a door, it knows a visitor by a component.
class Witness : public Component {
public:
    std::vector<std::string> Seen;
    int Stays = 0;
    std::function<void(Collider&)> OnEnter;

    void OnTriggerEnter(Collider& other) override {
        // The note is written before OnEnter runs, so the entry stays on record even if that hook
        // throws or destroys the visitor. The visitor's Witness is used without a check, so
        // whatever can enter here must have one.
        Seen.push_back("+" + other.GetComponent<Witness>()->Name());
        if (OnEnter) OnEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Seen.push_back("-" + other.GetComponent<Witness>()->Name()); }
};

// Registration lets the scene text below name Witness among its components.
const RegisterComponent<Witness> kWitness;

class TriggerTest : public EngineTest {
protected:
    TriggerTest() {
        // The floor's top is at y 0, inside the zone, and the rug is a trigger without a body at
        // the zone's centre. Neither may turn up in the zone's notes.
        OpenScene(R"([
            {"name": "Floor", "components": {"BoxCollider": {"Size": [40, 1, 40], "Center": [0, -0.5, 0]}}},
            {"name": "Zone", "rotation": [0, 45, 0], "components": {"Witness": {}, "BoxCollider": {"Size": 2, "IsTrigger": true}}},
            {"name": "Rug", "components": {"Witness": {}, "SphereCollider": {"Radius": 0.1, "IsTrigger": true}}},
            {"name": "Player", "position": [5, 0, 0], "components": {"Witness": {}, "CharacterController": {}}},
            {"name": "Guest", "position": [-5, 0, 0], "components": {"Witness": {},
                "CapsuleCollider": {"Radius": 0.2, "IsTrigger": true}, "RigidBody": {"IsKinematic": true}}}])");
    }

    static void Put(std::string_view name, Vec3 position) { Object(name).GetTransform().SetPosition(position); }
    std::vector<std::string> SeenBy(std::string_view name) {
        // Physics runs on steps of its own, fewer than there are frames, so a single frame could
        // pass without one.
        Step(2);
        return std::exchange(Get<Witness>(name).Seen, {});
    }
};

TEST_F(TriggerTest, BothSidesHearOfEntryStayAndExitByTheTrueShapes) {
    // Along the diagonal the player is 1.7 from the centre, while the zone's face is at 1.
    Put("Player", {1.2f, 0, 1.2f});  // Inside the turned zone's bounds, but outside the zone.
    EXPECT_THAT(SeenBy("Zone"), IsEmpty());

    Put("Guest", {-1, 0, 0});
    Put("Player", {1, 0, 0});
    // The guest was moved first but is expected second, so the notes do not follow the order of
    // the moves.
    EXPECT_THAT(SeenBy("Zone"), ElementsAre("+Player", "+Guest"));
    Get<Witness>("Player").Stays = 0;
    RunFor(1);
    // One stay call comes with each physics step, and there are fifty of those in a second.
    EXPECT_NEAR(Get<Witness>("Player").Stays, 50, 1);

    Get<CharacterController>("Player").Move({2, 0, 0});
    EXPECT_THAT(SeenBy("Zone"), ElementsAre("-Player"));
    // The player's notes were not read before, so its entry is still there beside its exit.
    EXPECT_THAT(SeenBy("Player"), ElementsAre("+Zone", "-Zone"));
}

TEST_F(TriggerTest, AZoneThatIsMovedSwitchedOrResizedFindsABodyThatStandsStill) {
    // The player settles first with nothing near it, so the entries below can come only from
    // changes to the zone.
    Step(2);
    Put("Zone", {5, 0, 0});
    EXPECT_THAT(SeenBy("Player"), ElementsAre("+Zone"));
    Object("Zone").SetActive(false);
    EXPECT_THAT(SeenBy("Player"), ElementsAre("-Zone"));
    Object("Zone").SetActive(true);
    EXPECT_THAT(SeenBy("Player"), ElementsAre("+Zone"));
    // Turned by 45 degrees, the zone now reaches about 21 along x, and the guest is 10 away from
    // its centre.
    Get<BoxCollider>("Zone").Size = Vec3(30);
    EXPECT_THAT(SeenBy("Guest"), ElementsAre("+Zone"));
}

TEST_F(TriggerTest, AmongManyWanderersEveryZoneAlwaysKnowsWhoIsInside) {
    std::vector<Ref<SceneObject>> guests, zones;
    for (int i = 0; i < 20; ++i) {
        // Height 50 keeps the clones clear of the objects the scene began with.
        guests.push_back(CurrentScene().Clone(Object("Guest"), {}, Placement{{i % 5, 50, i / 5}}));
        zones.push_back(CurrentScene().Clone(Object("Zone"), {}, Placement{{i % 5 * 2, 50, i / 5 * 2}}));
    }
    const auto wander = [](SceneObject& object) {
        const Vec3 stride{Random::Range(-0.3f, 0.3f), 0, Random::Range(-0.3f, 0.3f)};
        object.GetTransform().SetPosition(object.Position() + stride);
    };
    for (int round = 0; round < 200; ++round) {
        for (const Ref<SceneObject>& guest : guests) wander(*guest);
        wander(*Random::Pick(zones));
        // One round in three switches a random guest off; the others switch one on, which changes
        // nothing if it was on already.
        Random::Pick(guests)->SetActive(round % 3 != 0);
        Step(2);
        for (const Ref<SceneObject>& zone : zones) {
            const auto isInside = [&](const Ref<SceneObject>& guest) {
                const Shape volume = zone->GetComponent<Collider>()->WorldShape();
                return guest->IsActive() && Separate(volume, guest->GetComponent<Collider>()->WorldShape()).Gap <= 0;
            };
            const std::vector<std::string>& seen = zone->GetComponent<Witness>()->Seen;
            // The notes are not emptied here, so entries less exits is the number inside right
            // now. One missed or doubled call would upset the count in later rounds too.
            ASSERT_EQ(std::ranges::count(seen, "+Guest") - std::ranges::count(seen, "-Guest"),
                      std::ranges::count_if(guests, isInside));
        }
    }
}

TEST_F(TriggerTest, AWarpInsideAZoneIsNoExit) {
    Put("Player", {1, 0, 0});
    Step(2);
    // No step runs while the collider is off, so physics sees only a jump from one place inside
    // the zone to another.
    Get<Collider>("Player").SetEnabled(false);
    Put("Player", {-1, 0, 0});
    Get<Collider>("Player").SetEnabled(true);
    EXPECT_THAT(SeenBy("Zone"), ElementsAre("+Player"));
}

TEST_F(TriggerTest, TheSurvivorGetsOneExitHoweverTheOtherGoes) {
    // The exit hook reads the leaver's name, so the guest must still be readable then, even after
    // Destroy. The last way leaves the collider inside the zone, but without its body it no longer
    // counts as a visitor.
    const std::function<void(SceneObject&)> ways[] = {
        [](SceneObject& guest) { guest.SetActive(false); },
        [](SceneObject& guest) { guest.Destroy(); },
        [](SceneObject& guest) { guest.GetComponent<Collider>()->Remove(); },
        [](SceneObject& guest) { guest.GetComponent<RigidBody>()->Remove(); },
    };
    for (const auto& vanish : ways) {
        // From inside the entry hook, so that no further step comes before the end of the frame.
        Get<Witness>("Zone").OnEnter = [&](Collider& guest) { vanish(guest.Object()); };
        CurrentScene().Clone(Object("Guest"), {}, Placement{{1, 0, 0}});
        Step(4);
        EXPECT_THAT(SeenBy("Zone"), ElementsAre("+Guest", "-Guest"));
    }
}

TEST_F(TriggerTest, AHookThatThrowsDisturbsNobodyElse) {
    // The player's own call for the same meeting must still come, and the error must be logged
    // just once.
    Get<Witness>("Zone").OnEnter = [](Collider&) { throw Error("spilt"); };
    Put("Player", {1, 0, 0});
    EXPECT_THAT(SeenBy("Player"), ElementsAre("+Zone"));
    EXPECT_THAT(Errors.Take(), ElementsAre(testing::HasSubstr("spilt")));
}

TEST_F(TriggerTest, FallingBodiesPileUpInAZoneAndFallOnWhenTheFloorGoes) {
    WriteContent("templates/crate.json",
                 R"({"components": {"Witness": {}, "BoxCollider": {"Size": 0.5}, "RigidBody": {}}})");
    const auto crate = Template<RigidBody>::Load("templates/crate");
    const Ref<RigidBody> lower = crate.Instantiate({}, Placement{{0.7f, 2, 0}});
    const Ref<RigidBody> upper = crate.Instantiate({}, Placement{{0.7f, 3, 0}});
    RunFor(3);
    EXPECT_THAT(SeenBy("Zone"), ElementsAre("+crate", "+crate"));
    // The crates are 0.5 high, so the lower one rests with its middle at 0.25 and the upper at
    // 0.75.
    EXPECT_THAT(upper->Position(), IsNear(Vec3(0.7f, 0.75f, 0), 0.1f));

    // The upper crate is at rest by now and must start to fall again when its support goes.
    lower->Object().Destroy();
    RunFor(2);
    EXPECT_NEAR(upper->Position().y, 0.25f, 0.02f);

    Object("Floor").SetActive(false);
    RunFor(1);
    // After one second of free fall the speed equals gravity times 1.
    EXPECT_NEAR(upper->Velocity.y, kGravity.y, 0.3f);
}

}  // namespace
}  // namespace Testing
