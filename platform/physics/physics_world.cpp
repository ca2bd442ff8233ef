/*
 * Keeps a proxy of each enabled collider and, in every fixed step, refreshes them, simulates the
 * dynamic bodies and reports trigger contacts. A collider's index in proxies is its place, which
 * also names it in both grids and in the neighbour pairs. Close pairs are kept from step to step;
 * only places marked NeedsPairing are paired anew, and the exact overlap test then runs over the
 * whole list.
 */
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
    neighbours.reserve(2048);
    Engine::Current().On(Phase::FixedStep).Subscribe(this, &PhysicsWorld::Step);
    // An exit hook is handed the other collider, so it cannot wait until that is gone.
    CurrentScene().Removing.Subscribe(this, [this] { contacts.ReportStopped(); });
}

// The header only declares Dynamics, and unique_ptr needs the full type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    if (freePlaces.empty()) {
        freePlaces.push_back(static_cast<int>(proxies.size()));
        proxies.emplace_back();
    }
    collider.place = freePlaces.back();
    freePlaces.pop_back();
    // Replacing the whole proxy sets IsNew and NeedsPairing again, so nothing of the place's
    // former owner survives.
    proxies[collider.place] = {.Source = &collider, .Serial = collider.serial};
}

void PhysicsWorld::Remove(Collider& collider) {
    const int place = std::exchange(collider.place, -1);
    // Pairs may still name this place. The next PairNeighbours drops them, either because the
    // source is null or because a new owner of the place needs pairing.
    proxies[place].Source = nullptr;
    solids.Remove(place);
    sensed.Remove(place);
    freePlaces.push_back(place);
}

const std::vector<Shape>& PhysicsWorld::SolidsNear(const Bounds& bounds, const SceneObject& except) {
    // Only solids matter here. A trigger that has turned solid blocks from the next step on.
    for (int place = 0; place < std::ssize(proxies); ++place) {
        // IsTrigger is the value last seen, and false in a new proxy, so a collider added since
        // the last step is looked at here too.
        if (proxies[place].Source && !proxies[place].IsTrigger) Refresh(proxies[place], place);
    }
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
    PairNeighbours();
    for (const auto& [older, younger] : neighbours) NoteContact(proxies[older], proxies[younger]);
    // Hooks may add or remove colliders, which can move or empty the proxies, so they run only
    // after the last proxy has been read.
    contacts.Report();
}

void PhysicsWorld::Refresh() {
    for (int place = 0; place < std::ssize(proxies); ++place) {
        if (proxies[place].Source) Refresh(proxies[place], place);
    }
    hasNewBody = false;
}

void PhysicsWorld::Refresh(Proxy& proxy, int place) {
    const Collider& collider = *proxy.Source;
    const auto changed = [](auto& seen, const auto& now) { return std::exchange(seen, now) != now; };

    bool isStale = std::exchange(proxy.IsNew, false);
    // The version test stands first because it also stores the new version; behind a flag that is
    // already true it would be skipped, and the lookup repeated next time.
    if (changed(proxy.StructureVersion, collider.Object().StructureVersion()) || isStale || hasNewBody) {
        proxy.Body = collider.GetComponentInParent<RigidBody>();
    }
    bool hasNewRole = changed(proxy.IsMover, collider.MovesItself() || (proxy.Body && proxy.Body->IsRunning()));
    hasNewRole |= changed(proxy.IsTrigger, collider.IsTrigger);
    proxy.NeedsPairing |= hasNewRole;
    isStale |= changed(proxy.PoseVersion, collider.GetTransform().Version());
    isStale |= changed(proxy.Local, collider.Form(Vec3(1)).MovedBy(collider.Center));
    if (!isStale && !hasNewRole) return;

    proxy.World = collider.WorldShape();
    proxy.Extents = proxy.World.Extents();
    File(proxy, place);
}

void PhysicsWorld::File(Proxy& proxy, int place) {
    if (proxy.IsTrigger) {
        solids.Remove(place);
    } else {
        solids.Place(place, proxy.Extents);
    }
    // A solid mover is filed in both grids, a trigger in this one alone, and still scenery only
    // among the solids.
    if (proxy.IsSensed()) {
        proxy.NeedsPairing |= sensed.Place(place, proxy.Extents);
    } else {
        sensed.Remove(place);
    }
}

void PhysicsWorld::Simulate() {
    // Dropping the simulation also drops the spin of its bodies, which is kept nowhere else.
    if (std::ranges::none_of(bodies, IsDynamic)) return dynamics.reset();
    if (!dynamics) dynamics = std::make_unique<Dynamics>();
    for (const Proxy& proxy : proxies) {
        // Solid parts of a kinematic or stopped body count as obstacles; those of a dynamic one
        // enter through KeepBody.
        if (proxy.Source && !proxy.IsTrigger && !IsDynamic(proxy.Body))
            dynamics->KeepObstacle(proxy.Serial, proxy.World);
    }
    for (const Ref<RigidBody>& body : bodies) {
        if (IsDynamic(body)) dynamics->KeepBody(*body);
    }
    dynamics->Step();
    // The step has moved objects, and pairing and contacts must see where they are now.
    Refresh();
}

void PhysicsWorld::PairNeighbours() {
    const auto isOutdated = [&](int place) { return !proxies[place].Source || proxies[place].NeedsPairing; };
    std::erase_if(neighbours, [&](const auto& pair) { return isOutdated(pair.first) || isOutdated(pair.second); });

    for (int place = 0; place < std::ssize(proxies); ++place) {
        Proxy& proxy = proxies[place];
        if (!proxy.Source || !proxy.NeedsPairing) continue;
        if (proxy.IsSensed()) Pair(place);
        // Cleared one place at a time, so that two marked places pair once: if 3 and 7 are marked,
        // 3 skips 7, and 7 then finds 3 cleared and adds the pair.
        proxy.NeedsPairing = false;
    }
}

void PhysicsWorld::Pair(int place) {
    const Proxy& proxy = proxies[place];
    for (const int otherPlace : sensed.NeighboursOf(place)) {
        const Proxy& other = proxies[otherPlace];
        if (other.NeedsPairing) continue;  // It is the same one, or its turn is still to come.
        if (!(proxy.IsMover || other.IsMover) || !(proxy.IsTrigger || other.IsTrigger)) continue;
        // Places are reused and say nothing about age, so the serials decide the order.
        neighbours.push_back(proxy.Serial < other.Serial ? std::pair(place, otherPlace) : std::pair(otherPlace, place));
    }
}

void PhysicsWorld::NoteContact(const Proxy& older, const Proxy& younger) {
    if (!older.Extents.Overlaps(younger.Extents)) return;
    const bool areOneThing =
        &older.Source->Object() == &younger.Source->Object() || (older.Body && older.Body == younger.Body);
    if (areOneThing || Separate(older.World, younger.World).Gap > 0) return;
    // The older serial fills the upper half, so serials 2 and 5 give 2 * 2^32 + 5, and keys sort
    // by the older collider first.
    contacts.Add({std::uint64_t{older.Serial} << 32 | younger.Serial, older.Source, younger.Source});
}

}  // namespace Platform
