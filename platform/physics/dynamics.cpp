/*
 * Runs a Bullet simulation whose contents are named afresh for each step. The caller passes the
 * obstacles and bodies that take part to KeepObstacle and KeepBody; Step then drops the actors
 * that were not named, advances Bullet and writes poses and velocities back to the bodies'
 * objects. An Actor owns its Bullet body and shapes, and enters and leaves the simulation with its
 * own lifetime.
 */
#include "platform/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet_maths.h"
#include "platform/physics/collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

// Bullet takes mass 0 for something immovable, so a body whose mass is 0 or less gets this instead
// and still falls.
constexpr float kLeastMass = 1e-3f;

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    if (shape.Radius == 0) return std::make_unique<btBoxShape>(ToBullet(shape.HalfSize));
    if (shape.HalfSize.y == 0) return std::make_unique<btSphereShape>(shape.Radius);
    // Bullet wants the length between the cap centres: a half size of 0.5 gives 1, whatever the
    // radius.
    return std::make_unique<btCapsuleShape>(shape.Radius, 2 * shape.HalfSize.y);
}

}  // namespace

// The simulation keeps pointers to the other four, so it must be declared last: it is then built
// last and destroyed first.
struct Dynamics::World {
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld Simulation{&Dispatcher, &Broadphase, &Solver, &Configuration};
};

/// An obstacle or a body, in the simulation for as long as it exists.
class Dynamics::Actor {
public:
    Ref<RigidBody> Source;  ///< Empty for an obstacle.
    bool IsKept = true;

    Actor(World& world, const Shape& shape) : simulation(world.Simulation), lastShape(shape) {
        Enter(0, *parts.emplace_back(MakeShape(shape)), ToBullet(shape.Center, shape.Rotation));
    }

    Actor(World& world, RigidBody& source) : Source(source), simulation(world.Simulation) {
        const btTransform pose = ToBullet(source.Position(), source.GetTransform().Rotation());
        for (const Ref<Collider>& collider : source.Object().GetComponentsInChildren<Collider>()) {
            if (collider->IsTrigger || !collider->IsRunning()) continue;
            const Shape shape = collider->WorldShape();
            // The compound holds only raw pointers, so parts has to own the shapes for as long as
            // the body exists.
            compound.addChildShape(pose.inverseTimes(ToBullet(shape.Center, shape.Rotation)),
                                   parts.emplace_back(MakeShape(shape)).get());
        }
        Enter(std::max(source.Mass, kLeastMass), compound, pose);
    }

    ~Actor() { simulation.removeRigidBody(&*body); }
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    /// Moves an obstacle. False when its size has changed, which takes a new one.
    bool Follow(const Shape& shape) {
        if (shape.HalfSize != lastShape.HalfSize || shape.Radius != lastShape.Radius) return false;
        if (std::exchange(lastShape, shape) != shape) body->setWorldTransform(ToBullet(shape.Center, shape.Rotation));
        return IsKept = true;
    }

    /// Takes over what the game did to a body since the last step.
    void ReadSource() {
        const Transform& transform = Source->GetTransform();
        // WriteSource notes the version after its own write, so a different one here means that
        // the object was moved from outside the simulation.
        if (transform.Version() != lastPoseVersion) {
            body->setCenterOfMassTransform(ToBullet(transform.Position(), transform.Rotation()));
        }
        body->setLinearVelocity(ToBullet(Source->Velocity));
        // Bullet hands a body the world's gravity when it is added, so this has to come after
        // Enter.
        body->setGravity(ToBullet(Source->UseGravity ? kGravity : Vec3(0)));
    }

    void WriteSource() {
        const btTransform& pose = body->getWorldTransform();
        Source->GetTransform().SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        Source->Velocity = FromBullet(body->getLinearVelocity());
        lastPoseVersion = Source->GetTransform().Version();
    }

private:
    void Enter(float mass, btCollisionShape& shape, const btTransform& pose) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
        // A body without solid colliders has nothing to take inertia from; left at zero, it falls
        // but does not turn.
        if (mass > 0 && !parts.empty()) shape.calculateLocalInertia(mass, info.m_localInertia);
        info.m_startWorldTransform = pose;
        body.emplace(info);
        // Asleep, a body would hang in the air when the table under it is switched off.
        if (mass > 0) body->setActivationState(DISABLE_DEACTIVATION);
        simulation.addRigidBody(&*body);
    }

    btDiscreteDynamicsWorld& simulation;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    btCompoundShape compound{false};
    std::optional<btRigidBody> body;
    Shape lastShape;
    std::uint32_t lastPoseVersion = 0;
};

Dynamics::Dynamics() : world(std::make_unique<World>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::KeepObstacle(std::uint32_t serial, const Shape& shape) {
    std::unique_ptr<Actor>& obstacle = obstacles[serial];
    if (!obstacle || !obstacle->Follow(shape)) obstacle = std::make_unique<Actor>(*world, shape);
}

void Dynamics::KeepBody(RigidBody& body) {
    // Bodies come in the same order every step, so the search nearly always ends where it begins.
    const auto isThis = [&](const std::unique_ptr<Actor>& actor) { return actor->Source.Get() == &body; };
    // The first keptBodies entries are done and are not searched, so a body may be passed only
    // once per step. With A, B, C listed and A gone, keeping B swaps it with A, keeping C swaps it
    // with A again, and the list B, C, A loses its tail in Step.
    auto actor = std::find_if(bodies.begin() + std::ptrdiff_t(keptBodies), bodies.end(), isThis);
    if (actor == bodies.end()) actor = bodies.insert(actor, std::make_unique<Actor>(*world, body));
    (*actor)->ReadSource();
    actor->swap(bodies[keptBodies++]);
}

void Dynamics::Step() {
    bodies.resize(std::exchange(keptBodies, 0));
    // Reading the mark also clears it, so an obstacle must be kept again before every step to
    // survive.
    std::erase_if(obstacles, [](const auto& entry) { return !std::exchange(entry.second->IsKept, false); });
    // With 0 substeps Bullet advances by exactly the time given instead of dividing it by its own
    // clock.
    world->Simulation.stepSimulation(Engine::kFixedStep, 0);
    for (const std::unique_ptr<Actor>& body : bodies) body->WriteSource();
}

}  // namespace Platform
