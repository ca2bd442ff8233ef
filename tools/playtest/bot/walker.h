#pragma once

#include "tools/playtest/bot/floor_plan.h"

namespace Playtest {

/// Finds the player's way to one place, from corner to corner of the floor plan.
///
/// When the player gets no further, as on a corner that the mesh cuts too finely, the walker steps aside, by turns to
/// the right and the left and further each time, and then plans again.
class Walker {
public:
    Walker(FloorPlan& floorPlan, const Vec3& from, const Vec3& to);

    /// Which way to go in this frame, for a player at `position` who covers `stride` metres in it.
    Vec3 Advance(const Vec3& position, float stride);

    /// Metres along the way.
    float DistanceLeft(const Vec3& position) const;
    bool IsSidestepping() const { return sidestepLeft > 0; }
    /// It has tried all that it knows.
    bool IsStuck() const { return sidestepCount > kMostSidesteps; }

private:
    static constexpr int kMostSidesteps = 6;

    void Plan(const Vec3& from);
    void CheckProgress(const Vec3& position, const Vec3& heading, float stride);

    FloorPlan& floorPlan;
    Vec3 destination;
    std::vector<Waypoint> corners;
    std::size_t nextCorner = 0;
    float leastDistanceLeft = 0;  ///< Since it last planned.
    float wastedDistance = 0;     ///< Metres of strides since it last came nearer.
    Vec3 sidestep;                ///< The direction of the one under way.
    float sidestepLeft = 0;       ///< Metres.
    int sidestepCount = 0;
};

}  // namespace Playtest
