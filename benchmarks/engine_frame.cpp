// The cost of a busy café's frame without drawing, and of ten times that café on ten times the floor.

#include "benchmarks/bench_engine.h"
#include "platform/animation/tweens.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"

namespace Benchmarks {
namespace {

// One café's worth.
constexpr float kSide = 40;
constexpr int kFurniture = 150;
constexpr int kZones = 100;
constexpr int kWalkers = 60;
constexpr int kItemsPerWalker = 10;
constexpr int kRoutines = 100;
constexpr int kTweens = 50;

// At 60 frames a second this is 20 seconds of play, in which walkers set off and their stacks get
// moving before anything is measured.
constexpr int kWarmUpFrames = 1200;
constexpr int kMeasuredFrames = 2000;

Vec3 RandomSpot(const Vec3& cafe) {
    // Each offset is half of -40 to 40, so a spot stays within 20 of the centre along either axis,
    // on the café's own floor.
    return cafe + Vec3(Random::Range(-kSide, kSide), 0, Random::Range(-kSide, kSide)) / 2.f;
}

/// Walks from one spot of its café to the next.
class Wanderer : public Component {
public:
    Vec3 Cafe;
    Ref<NavMeshAgent> Agent;

    void OnUpdate() override {
        if (!Agent->HasPath()) Agent->SetDestination(RandomSpot(Cafe));
    }
};

/// Runs in circles, into whatever stands there.
class Player : public CharacterController {
public:
    void OnUpdate() override {
        // 40 degrees a second closes a circle in 9 seconds, 45 units round at 5 units a second.
        const Vec3 heading = AngleAxis(float(Time::Now()) * 40, kUp) * kForward;
        // Gravity adds one frame's worth of speed and does not build up; the outer delta turns
        // speed into distance.
        Move((heading * 5.f + kGravity * Time::Delta()) * Time::Delta());
    }
};

/// Sways after the thing below it, as an item of a carried stack does.
class Follower : public Component {
public:
    Ref<Transform> Leader;

    void OnLateUpdate() override {
        // At 60 frames a second this is 20 / 60, a third of the remaining way each frame.
        const float catchUp = 20 * Time::Delta();
        Transform& pose = GetTransform();
        pose.SetPositionAndRotation(Lerp(pose.Position(), Leader->Position() + kUp * 0.2f, catchUp),
                                    Lerp(pose.Rotation(), Leader->Rotation(), catchUp));
    }
};

// Visitors is the number of colliders inside now; Stays only grows.
class Zone : public Component {
public:
    int Visitors = 0;
    int Stays = 0;

    void OnTriggerEnter(Collider&) override { ++Visitors; }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider&) override { --Visitors; }
};

/// Waits in each of the ways that routines do.
class Worker : public Component {
public:
    void OnStart() override { StartRoutine(Work()); }

private:
    Routine Work() {
        for (;;) {
            co_await Seconds(Random::Range(0.1f, 0.5f));
            for (int frame = 0; frame < 30; ++frame) co_await NextFrame();
            // All workers test the same frame number, so those waiting here go on together, on a
            // frame divisible by 20.
            co_await Until([] { return Time::Frame() % 20 == 0; });
        }
    }
};

SceneObject& Place(const Vec3& position, Ref<SceneObject> parent = {}) {
    SceneObject& object = *CurrentScene().Create("Thing", parent);
    object.GetTransform().SetPosition(position);
    return object;
}

void AddBox(SceneObject& object, const Vec3& size, bool isTrigger = false) {
    object.AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.Size = size;
        box.IsTrigger = isTrigger;
    });
}

void AddWalker(const Vec3& cafe) {
    SceneObject& walker = Place(RandomSpot(cafe));
    walker.AddComponent<RigidBody>([](RigidBody& body) { body.IsKinematic = true; });
    walker.AddComponent<CapsuleCollider>([](CapsuleCollider& capsule) {
        capsule.IsTrigger = true;
        capsule.Radius = 0.25f;
    });
    walker.AddComponent<Wanderer>([&](Wanderer& wanderer) {
        wanderer.Cafe = cafe;
        wanderer.Agent = walker.AddComponent<NavMeshAgent>();
    });
    Ref<Transform> leader = walker.GetTransform();
    for (int i = 0; i < kItemsPerWalker; ++i) {
        const Ref<Follower> item = Place(walker.Position()).AddComponent<Follower>();
        // The first item follows the walker and each later one the item before it, aiming 0.2
        // above its leader, so the tenth comes to rest 2 units above the walker. The exchange
        // hands out the old leader and stores this item as the next.
        item->Leader = std::exchange(leader, item->GetTransform());
    }
}

void AddCafe(SceneObject& map, const Vec3& cafe) {
    // A box 1 high centred at -0.5 has its top at height 0, where the spots are. Floor, furniture
    // and zones go under the map; walkers, workers and tweened things stay at the scene's root.
    AddBox(Place(cafe - kUp / 2.f, map), {kSide, 1, kSide});
    for (int i = 0; i < kFurniture; ++i) AddBox(Place(RandomSpot(cafe), map), {1.2f, 2, 0.8f});
    for (int i = 0; i < kZones; ++i) {
        SceneObject& zone = Place(RandomSpot(cafe), map);
        AddBox(zone, {1.5f, 2, 1.5f}, true);
        zone.AddComponent<Zone>();
    }
    for (int i = 0; i < kWalkers; ++i) AddWalker(cafe);
    for (int i = 0; i < kRoutines; ++i) Place(cafe).AddComponent<Worker>();
    // The tweens loop without end, so they are all still running while frames are measured.
    for (int i = 0; i < kTweens; ++i)
        Tweens::Move(Place(cafe).GetTransform(), RandomSpot(cafe), 1).SetLoops(-1, LoopType::Yoyo);
}

void EngineFrame(benchmark::State& state) {
    BenchEngine engine;
    SceneObject& map = Place({});
    // Integer division lays the cafés out two deep with their floors edge to edge: number 3 is at
    // (1, 0, 1) * 40, and ten fill 5 by 2.
    for (int i = 0; i < state.range(0); ++i) AddCafe(map, Vec3(i / 2, 0, i % 2) * kSide);
    map.AddComponent<NavMeshSurface>();
    Place({}).AddComponent<Player>();
    engine.MeasureFrames(state, kWarmUpFrames);
}

/// Other programs can only slow a run down, so the quickest is the truest.
double Least(const std::vector<double>& values) {
    return std::ranges::min(values);
}

// Each repetition builds and warms up an engine of its own. The fixed number of iterations makes
// the allocation totals comparable between runs.
BENCHMARK(EngineFrame)
    ->ArgName("cafes")
    ->Arg(1)
    ->Arg(10)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(5)
    ->ComputeStatistics("min", &Least)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Benchmarks
