#include "platform/physics/physics_world.h"

#include "platform/physics/dynamics.h"
#include "platform/scene/scene.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

bool IsDynamic(const Ref<RigidBody>& body) {
    return body && body->IsRunning() && !body->IsKinematic;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    nearShapes.reserve(64);
    Engine::Current().On(Phase::FixedStep).Subscribe(this, &PhysicsWorld::Step);
    // An exit hook is handed the other collider, so it cannot wait until that is gone.
    CurrentScene().Removing.Subscribe(this, [this] { contacts.ReportStopped(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    if (freePlaces.empty()) {
        freePlaces.push_back(static_cast<int>(proxies.size()));
        proxies.emplace_back();
    }
    collider.place = freePlaces.back();
    freePlaces.pop_back();
    proxies[collider.place] = {.Source = &collider, .Serial = collider.serial};
}

void PhysicsWorld::Remove(Collider& collider) {
    const int place = std::exchange(collider.place, -1);
    proxies[place].Source = nullptr;
    solids.Remove(place);
    sensed.Remove(place);
    freePlaces.push_back(place);
}

const std::vector<Shape>& PhysicsWorld::SolidsNear(const Bounds& bounds, const SceneObject& except) {
    Refresh();
    nearShapes.clear();
    for (const int place : solids.Near(bounds)) {
        const Proxy& proxy = proxies[place];
        if (!proxy.Source->Object().IsInside(except)) nearShapes.push_back(proxy.World);
    }
    return nearShapes;
}

void PhysicsWorld::Step() {
    Refresh();
    Simulate();
    for (const Proxy& proxy : proxies) {
        if (proxy.Source && proxy.IsMover) FindContacts(proxy);
    }
    contacts.Report();
}

void PhysicsWorld::Refresh() {
    for (int place = 0; place < std::ssize(proxies); ++place) {
        if (proxies[place].Source) Refresh(proxies[place], place);
    }
    hasNewBody = false;
    solids.Balance();
    sensed.Balance();
}

void PhysicsWorld::Refresh(Proxy& proxy, int place) {
    const Collider& collider = *proxy.Source;
    const auto changed = [](auto& seen, const auto& now) { return std::exchange(seen, now) != now; };

    bool isStale = std::exchange(proxy.IsNew, false);
    if (changed(proxy.StructureVersion, collider.Object().StructureVersion()) || isStale || hasNewBody) {
        proxy.Body = collider.GetComponentInParent<RigidBody>();
    }
    isStale |= changed(proxy.IsMover, collider.MovesItself() || (proxy.Body && proxy.Body->IsRunning()));
    isStale |= changed(proxy.IsTrigger, collider.IsTrigger);
    isStale |= changed(proxy.PoseVersion, collider.GetTransform().Version());
    isStale |= changed(proxy.Local, collider.Form(Vec3(1)).MovedBy(collider.Center));
    if (!isStale) return;

    proxy.World = collider.WorldShape();
    proxy.Extents = proxy.World.Extents();
    File(proxy, place);
}

void PhysicsWorld::File(const Proxy& proxy, int place) {
    const auto fileIn = [&](BoundsTree& tree, bool belongs) {
        belongs ? tree.Place(place, proxy.Extents) : tree.Remove(place);
    };
    fileIn(solids, !proxy.IsTrigger);
    fileIn(sensed, proxy.IsTrigger || proxy.IsMover);
}

void PhysicsWorld::Simulate() {
    if (std::ranges::none_of(bodies, IsDynamic)) return dynamics.reset();
    if (!dynamics) dynamics = std::make_unique<Dynamics>();
    for (const Proxy& proxy : proxies) {
        if (proxy.Source && !proxy.IsTrigger && !IsDynamic(proxy.Body))
            dynamics->KeepObstacle(proxy.Serial, proxy.World);
    }
    for (const Ref<RigidBody>& body : bodies) {
        if (IsDynamic(body)) dynamics->KeepBody(*body);
    }
    dynamics->Step();
    Refresh();
}

void PhysicsWorld::FindContacts(const Proxy& mover) {
    for (const int place : sensed.Near(mover.Extents)) {
        const Proxy& other = proxies[place];
        if (other.IsMover && other.Serial <= mover.Serial) continue;  // That pair is the other's to find.
        if (!(mover.IsTrigger || other.IsTrigger) || !mover.Extents.Overlaps(other.Extents)) continue;
        const bool areOneThing =
            &mover.Source->Object() == &other.Source->Object() || (mover.Body && mover.Body == other.Body);
        if (areOneThing || Separate(mover.World, other.World).Gap > 0) continue;

        const Proxy& older = mover.Serial < other.Serial ? mover : other;
        const Proxy& younger = mover.Serial < other.Serial ? other : mover;
        contacts.Add({std::uint64_t{older.Serial} << 32 | younger.Serial, older.Source, younger.Source});
    }
}

}  // namespace Platform
