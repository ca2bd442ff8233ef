/*
 * Passes walking orders to the navigation agent and the agent's actual speed to the animator,
 * which is refreshed every frame and right after a new order.
 */
#include "game/world/actors/nav_mesh_controller.h"

#include "platform/animation/animator.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<NavMeshController> kNavMeshController;

constexpr float kSamePlace = 0.05f;  ///< Metres.

}  // namespace

void NavMeshController::OnCreate() {
    if (!Animator) Animator = GetComponentInChildren<Platform::Animator>();
}

void NavMeshController::OnUpdate() {
    if (Animator) Animator->SetFloat("MoveSpeed", Velocity());
}

void NavMeshController::MoveToPosition(const Vec3& position) {
    // A resting employee repeats its order every frame, so a target within 5 centimetres of the
    // last leaves the current path alone.
    if (glm::distance(position, lastPosition) < kSamePlace) return;
    lastPosition = position;
    Agent().SetDestination(position);
    OnUpdate();
}

bool NavMeshController::HasArrived() const {
    const NavMeshAgent& walker = Agent();
    // Being close is not enough: a body still moving along its path has not arrived.
    return !walker.IsPathPending() && walker.RemainingDistance() <= walker.StoppingDistance &&
           (!walker.HasPath() || walker.Velocity() == Vec3(0));
}

void NavMeshController::Warp(const Vec3& position, const Quat& rotation) const {
    Agent().Warp(position);
    GetTransform().SetRotation(rotation);
}

NavMeshAgent& NavMeshController::Agent() const {
    if (!agent) agent = GetComponent<NavMeshAgent>();
    return *agent;
}

}  // namespace Tarnmoor
