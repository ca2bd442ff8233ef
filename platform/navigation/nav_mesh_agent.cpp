/*
 * Walks agents along planned waypoints, one step in each navigation phase. SetDestination plans at
 * once for a running agent, or leaves the path pending for the first step. A step plans again if
 * the transform was moved, picks a speed, moves by that much of the remaining distance, and turns
 * the object. The remaining distance is what places the agent on its path. Stop clears all of the
 * walk's state, and planning, arriving, warping and failing all go through it.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include "platform/navigation/nav_mesh_surface.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

const RegisterComponent<NavMeshAgent> kNavMeshAgent;

constexpr std::size_t kUsualWaypoints = 64;
constexpr float kCloseEnough = 1e-3f;  ///< Metres from the end that count as being there.

}  // namespace

/// Steps the running agents, in the order they were created.
class Walkers : public Referable {
public:
    Walkers() { Engine::Current().On(Phase::Navigation).Subscribe(this, &Walkers::Step); }

    void Add(NavMeshAgent& agent) { agents.emplace_back(agent); }

private:
    void Step() {
        // Empty references go first, since the loop calls through each one without a check.
        std::erase(agents, nullptr);
        const float seconds = Time::Delta();
        for (const Ref<NavMeshAgent>& agent : agents) {
            // An agent whose step fails is stopped, so that it does not fail the same way in every
            // step.
            if (agent->IsRunning() && !Guarded([&] { agent->Step(seconds); })) agent->Stop();
        }
    }

    std::vector<Ref<NavMeshAgent>> agents;
};

void NavMeshAgent::Describe(Fields& fields) {
    fields("Speed", Speed)("AngularSpeed", AngularSpeed)("Acceleration", Acceleration);
    fields("StoppingDistance", StoppingDistance);
}

void NavMeshAgent::OnCreate() {
    waypoints.reserve(kUsualWaypoints);
    Engine::Local<Walkers>().Add(*this);
}

void NavMeshAgent::SetDestination(const Vec3& target) {
    destination = target;
    isPathPending = true;
    if (IsRunning()) Plan();
}

void NavMeshAgent::Warp(const Vec3& position) {
    // Without a path, the next step does not take the jump for an outside move and plan again.
    Stop();
    GetTransform().SetPosition(position);
}

void NavMeshAgent::Step(float seconds) {
    if (isPathPending || (HasPath() && Position() != lastPosition)) Plan();
    if (!HasPath() || seconds <= 0) return;

    const float distanceLeft = std::max(remainingDistance - StoppingDistance, 0.0f);
    const float speed = NextSpeed(seconds, distanceLeft);
    // At 3.5 m/s a step of 0.02 s covers 0.07 m; with 0.0705 m left that counts as arriving, and
    // the agent moves the full 0.0705.
    const bool arrives = speed * seconds >= distanceLeft - kCloseEnough;
    const Vec3 direction = Advance(arrives ? distanceLeft : speed * seconds);
    velocity = direction * speed;

    if (distanceLeft > kCloseEnough && velocity != Vec3(0)) {
        // The angle runs from +z towards +x, so a direction of (1, 0, 0) gives 90 degrees.
        const Quat facing = AngleAxis(glm::degrees(std::atan2(direction.x, direction.z)), kUp);
        GetTransform().SetRotation(RotateTowards(GetTransform().Rotation(), facing, AngularSpeed * seconds));
    }
    // Read back from the transform, because the next step compares it exactly.
    lastPosition = Position();
    if (arrives) Stop();
}

void NavMeshAgent::Plan() {
    // Stop sets the velocity to zero; putting it back after planning lets a walker change its
    // destination without losing pace. If planning throws, it stays zero.
    const Vec3 velocityBefore = velocity;
    Stop();
    surface = NavMeshSurface::Current();
    if (!surface) throw Error("{} cannot walk, because the scene has no NavMeshSurface", Object().Path());

    lastPosition = Position();
    surface->Mesh().PlanWalk(lastPosition, destination, waypoints);
    nextWaypoint = 1;
    remainingDistance = waypoints.front().DistanceToEnd;
    velocity = velocityBefore;
}

float NavMeshAgent::NextSpeed(float seconds, float distanceLeft) const {
    const float topSpeed = std::max(Speed, 0.0f);
    if (Acceleration <= 0) return topSpeed;
    // From v² = 2ad: braking at 12 m/s², 0.375 m leaves room to stop from 3 m/s.
    const float speedThatCanStop = std::sqrt(2 * Acceleration * distanceLeft);
    return std::min(MoveTowards(glm::length(velocity), topSpeed, Acceleration * seconds), speedThatCanStop);
}

Vec3 NavMeshAgent::Advance(float distance) {
    remainingDistance -= distance;
    // With waypoints at 7, 4 and 0 metres from the end and 3.8 remaining, the one at 4 is passed
    // and the agent is on the last leg. The last waypoint is never passed.
    while (nextWaypoint + 1 < waypoints.size() && waypoints[nextWaypoint].DistanceToEnd > remainingDistance) {
        ++nextWaypoint;
    }
    const Waypoint &from = waypoints[nextWaypoint - 1], &to = waypoints[nextWaypoint];
    Vec3 point = Lerp(to.Position, from.Position, InverseLerp(to.DistanceToEnd, from.DistanceToEnd, remainingDistance));
    // It takes a kerb at the pace it walks, but ends on the ground.
    const float ground = surface->Mesh().OnGround(point).y;
    // In steps of 0.07 m, a kerb of 0.2 m is climbed in three.
    point.y =
        remainingDistance > StoppingDistance + kCloseEnough ? MoveTowards(Position().y, ground, distance) : ground;
    GetTransform().SetPosition(point);
    return Normalized(Flat(to.Position - from.Position));
}

void NavMeshAgent::Stop() {
    // Clearing keeps the vector's memory for the next plan.
    waypoints.clear();
    isPathPending = false;
    remainingDistance = 0;
    velocity = Vec3(0);
}

}  // namespace Platform
