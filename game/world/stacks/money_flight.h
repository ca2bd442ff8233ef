#pragma once

#include "game/world/stacks/stack_item.h"
#include "platform/animation/tween.h"

namespace Tarnmoor {

/// Random directions for a burst of money, kept from one burst to the next.
class ScatterAngles {
public:
    /// Draws `count` directions whose angles on the ground, in radians from x towards z, lie in the given range.
    void Draw(int count, float fromTheta, float toTheta);
    /// A point on the skin of a ring that lies flat around `center`, and never under the floor.
    Vec3 PointOnRing(int index, const Vec3& center, float radius, float thickness) const;

private:
    std::vector<float> precomputedCosTheta, precomputedSinTheta;  ///< Round the ring.
    std::vector<float> precomputedCosPhi, precomputedSinPhi;      ///< Round its thickness.
};

/// The bills that one station has in the air.
class MoneyFlights {
public:
    static constexpr int kMost = 50;

    bool IsFull();
    /// Keeps count of `flight` until it ends, and lets it be heard and felt.
    void Launch(Tween flight);
    /// Returns a bill that has arrived to its pool, at its full size.
    static void Land(StackItem& bill);

private:
    std::vector<Tween> flights;
};

}  // namespace Tarnmoor
