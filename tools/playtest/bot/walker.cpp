/*
 * Steers along planned corners and measures the strides walked against the distance left. Too many
 * strides without gain start a sidestep, which Advance plays out before it plans anew from where
 * the player then stands.
 */
#include "tools/playtest/bot/walker.h"

namespace Playtest {
namespace {

// All in metres.
constexpr float kCornerRadius = 0.1f;
constexpr float kLeastProgress = 0.15f;
constexpr float kMostWastedDistance = 1;
constexpr float kFirstSidestep = 0.6f;

}  // namespace

Walker::Walker(FloorPlan& floorPlan, const Vec3& from, const Vec3& to) : floorPlan(floorPlan), destination(to) {
    Plan(from);
}

Vec3 Walker::Advance(const Vec3& position, float stride) {
    if (IsSidestepping()) {
        sidestepLeft -= stride;
        if (IsSidestepping()) return sidestep;
        Plan(position);
    }
    const auto wayToCorner = [&] { return Flat(corners[nextCorner].Position - position); };
    // A stride longer than the radius widens it, or a fast player could jump past the corner and
    // turn back. The last corner is never skipped.
    while (nextCorner + 1 < corners.size() && glm::length(wayToCorner()) < std::max(kCornerRadius, stride))
        ++nextCorner;

    const Vec3 heading = Normalized(wayToCorner());
    CheckProgress(position, heading, stride);
    return heading;
}

float Walker::DistanceLeft(const Vec3& position) const {
    return glm::length(Flat(corners[nextCorner].Position - position)) + corners[nextCorner].DistanceToEnd;
}

void Walker::Plan(const Vec3& from) {
    floorPlan.Mesh().PlanWalk(from, destination, corners);
    nextCorner = 0;
    leastDistanceLeft = DistanceLeft(from);
    wastedDistance = 0;
}

void Walker::CheckProgress(const Vec3& position, const Vec3& heading, float stride) {
    wastedDistance += stride;
    // Small gains add up, since the mark moves only here: from 5 m, 4.9 changes nothing and 4.8
    // resets the waste.
    if (DistanceLeft(position) < leastDistanceLeft - kLeastProgress) {
        leastDistanceLeft = DistanceLeft(position);
        wastedDistance = 0;
    } else if (wastedDistance > kMostWastedDistance) {
        ++sidestepCount;
        sidestep = AngleAxis(sidestepCount % 2 == 1 ? 90 : -90, kUp) * heading;
        // 0.6 m, then 1.2, then 1.8: Plan leaves the count alone, so it grows over the whole walk.
        sidestepLeft = kFirstSidestep * static_cast<float>(sidestepCount);
    }
}

}  // namespace Playtest
