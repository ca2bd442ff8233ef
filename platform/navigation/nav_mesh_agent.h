#pragma once

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace Platform {

class NavMeshSurface;

/// Walks its object over the navigation mesh. Agents pass through each other, so none is ever held up, and every walk
/// ends with no path and a velocity of exactly zero. Between walks it leaves its transform alone.
///
/// Moving the transform during a walk makes it go on from there; switching the agent off ends the walk.
class NavMeshAgent : public Component {
public:
    float Speed = 3.5f;          ///< Metres per second.
    float AngularSpeed = 720;    ///< Degrees per second, at which it turns to face its way.
    float Acceleration = 12;     ///< Metres per second squared, also for braking; 0 starts and stops at once.
    float StoppingDistance = 0;  ///< Metres before the end of the path at which the walk ends.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { Stop(); }

    /// Sets out for the nearest point to `target` that it can reach. Throws when the scene has no mesh.
    void SetDestination(const Vec3& target);
    /// Ends the walk and stands exactly at `position`, even off the mesh.
    void Warp(const Vec3& position);

    /// Paths are found at once, unless the agent is not running yet.
    bool IsPathPending() const { return isPathPending; }
    bool HasPath() const { return !waypoints.empty(); }
    /// Metres along the path; 0 without one.
    float RemainingDistance() const { return remainingDistance; }
    Vec3 Velocity() const { return velocity; }

private:
    friend class Walkers;

    void Step(float seconds);
    void Plan();
    float NextSpeed(float seconds, float distanceLeft) const;
    /// Moves on along the path, and returns the path's direction there.
    Vec3 Advance(float distance);
    void Stop();

    Ref<NavMeshSurface> surface;
    Vec3 destination;
    bool isPathPending = false;
    std::vector<Waypoint> waypoints;  ///< The first is where the walk began.
    std::size_t nextWaypoint = 0;
    float remainingDistance = 0;
    Vec3 velocity;
    Vec3 lastPosition;  ///< Where it left its transform, to notice when somebody else has moved that.
};

}  // namespace Platform
