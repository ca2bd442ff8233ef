#pragma once

#include <memory>
#include <vector>

#include "platform/base/maths.h"

namespace Platform {

/// A way from one point to another.
struct NavPath {
    std::vector<Vec3> Corners;  ///< From the mesh's point nearest to the start, to the end of the way.
    bool IsComplete = false;    ///< False when the point nearest to the destination is on another island.

    float Length() const;
};

/// A point of a walk, and the polygon that the stretch after it runs over.
struct Waypoint {
    Vec3 Position;
    std::uint32_t Polygon = 0;
    float DistanceToEnd = 0;  ///< Metres along the rest of the walk, as seen from above.
};

/// Where walkers may go. A point off the mesh always means the nearest one on it, and a destination that cannot be
/// reached the nearest one that can, so every question has an answer.
class NavMesh {
public:
    /// From the result of `BakeNavMesh`.
    explicit NavMesh(std::vector<unsigned char> data);
    ~NavMesh();

    Vec3 NearestPoint(const Vec3& point) const;
    NavPath FindPath(const Vec3& from, const Vec3& to) const;

    /// The same way for a walker: from `from` itself, and with a point at every polygon's edge to follow the ground by.
    void PlanWalk(const Vec3& from, const Vec3& to, std::vector<Waypoint>& waypoints) const;
    /// The height of `polygon` under `point`; the point's own when it is not over it.
    float GroundHeight(std::uint32_t polygon, const Vec3& point) const;

private:
    class Searcher;

    std::unique_ptr<Searcher> searcher;
};

}  // namespace Platform
