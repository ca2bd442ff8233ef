#pragma once

#include "game/core/common.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace Tarnmoor {

/// How employees, customers and cars walk: the navigation agent beside it, and a body that moves its legs to match.
class NavMeshController : public Component {
public:
    Ref<Platform::Animator> Animator;  ///< By default the first below it; a customer sets its current avatar's.

    void OnCreate() override;
    void OnUpdate() override;

    /// Does nothing when `position` is where it was sent last.
    void MoveToPosition(const Vec3& position);
    bool HasArrived() const;
    /// Where it was sent last.
    Vec3 Destination() const { return lastPosition; }
    void Warp(const Vec3& position, const Quat& rotation) const;

    /// Metres per second: what it may do, and what it does.
    float Speed() const { return Agent().Speed; }
    void SetMoveSpeed(float speed) const { Agent().Speed = speed; }
    float Velocity() const { return glm::length(Agent().Velocity()); }
    bool IsMoving() const { return Velocity() > 0.05f; }

private:
    /// Looked up on first use, since a neighbour's create hook may come before ours.
    NavMeshAgent& Agent() const;

    mutable Ref<NavMeshAgent> agent;
    Vec3 lastPosition;
};

}  // namespace Tarnmoor
