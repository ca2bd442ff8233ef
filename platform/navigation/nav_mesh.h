#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/bake.h"

namespace Platform {

/// A way from one point to another.
struct NavPath {
    std::vector<Vec3> Corners;  ///< From the mesh's point nearest to the start, to the end of the way.
    bool IsComplete = false;    ///< False when the point nearest to the destination is on another island.

    float Length() const;
};

/// A corner of a walk.
struct Waypoint {
    Vec3 Position;
    float DistanceToEnd = 0;  ///< Metres along the rest of the walk, as seen from above.
};

/// Where walkers may go. A point off the mesh always means the nearest one on it, and a destination that cannot be
/// reached the nearest one that can, so every question has an answer. Nearness is as seen from above.
class NavMesh {
public:
    explicit NavMesh(BakedNavMesh baked);
    ~NavMesh();

    Vec3 NearestPoint(const Vec3& point) const;
    NavPath FindPath(const Vec3& from, const Vec3& to) const;

    /// The same way for a walker: it begins at `from` itself, and reuses the memory of `waypoints`.
    void PlanWalk(const Vec3& from, const Vec3& to, std::vector<Waypoint>& waypoints) const;
    /// `point` at the height of the floor under it, if there is one.
    Vec3 OnGround(const Vec3& point) const { return {point.x, heights.At(point).value_or(point.y), point.z}; }

private:
    class Searcher;

    std::unique_ptr<Searcher> searcher;
    HeightMap heights;
};

}  // namespace Platform
