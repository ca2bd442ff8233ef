#pragma once

#include <memory>
#include <vector>

#include "platform/physics/bounds_grid.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/trigger_contacts.h"
#include "platform/scene/engine.h"

namespace Platform {

class Dynamics;

/// All running colliders and bodies, and their work in the fixed step. Only this folder's components talk to it.
class PhysicsWorld : public Referable {
public:
    static PhysicsWorld& Current() { return Engine::Local<PhysicsWorld>(); }
    PhysicsWorld();
    ~PhysicsWorld();

    std::uint32_t NextSerial() { return ++lastSerial; }
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body) { bodies.emplace_back(body); }
    void Remove(RigidBody& body) { std::erase(bodies, Ref(body)); }
    /// Colliders that run already may belong to the new body.
    void NoteNewBody() { hasNewBody = true; }

    /// The solid shapes around `bounds`, but for those in and below `except`. The result lasts until the next call.
    const std::vector<Shape>& SolidsNear(const Bounds& bounds, const SceneObject& except);

private:
    /// What the world last saw of a collider.
    struct Proxy {
        Collider* Source = nullptr;  ///< Null while the place is free.
        Ref<RigidBody> Body;
        std::uint32_t Serial = 0;
        std::uint32_t PoseVersion = 0;
        std::uint32_t StructureVersion = 0;
        bool IsNew = true;
        bool IsTrigger = false;
        bool IsMover = false;      ///< A controller, or part of a running body.
        bool NeedsPairing = true;  ///< It may have other neighbours than at the last step.
        Shape Local;               ///< Unscaled; it shows when the collider's fields were changed.
        Shape World;
        Bounds Extents;

        bool IsSensed() const { return IsTrigger || IsMover; }
    };

    void Step();
    void Refresh();
    void Refresh(Proxy& proxy, int place);
    void File(Proxy& proxy, int place);
    void Simulate();
    void PairNeighbours();
    void Pair(int place);
    void NoteContact(const Proxy& older, const Proxy& younger);

    std::vector<Proxy> proxies;
    std::vector<int> freePlaces;
    std::vector<Ref<RigidBody>> bodies;
    BoundsGrid solids;
    BoundsGrid sensed;                            ///< Triggers and movers.
    std::vector<std::pair<int, int>> neighbours;  ///< The places of sensed colliders that may meet, the older first.
    TriggerContacts contacts;
    std::unique_ptr<Dynamics> dynamics;  ///< Exists only while some body is not kinematic.
    std::vector<Shape> nearShapes;
    std::uint32_t lastSerial = 0;
    bool hasNewBody = false;
};

}  // namespace Platform
