/*
 * Works out from an errand's zone, or from its bare place if it has none, where the player should
 * go and how to name that spot.
 */
#include "tools/playtest/bot/errand.h"

#include "platform/physics/collider.h"

namespace Playtest {

Vec3 Errand::Destination() const {
    return Zone ? Zone->GetComponent<Collider>()->WorldBounds().Center() : Place->Position();
}

bool Errand::IsWellInside(const Vec3& position) const {
    constexpr float kBodyRadius = 0.3f;
    if (!Zone) return false;
    const Bounds inner = Zone->GetComponent<Collider>()->WorldBounds().Grown(-kBodyRadius);
    // Both are flattened, so that the height of the position has no say.
    return Bounds{Flat(inner.Min), Flat(inner.Max)}.Contains(Flat(position));
}

std::string Errand::Describe() const {
    return fmt::format("{} at {} {}", Purpose, Place->Object().Path(), DescribePosition(Destination()));
}

std::string DescribePosition(const Vec3& position) {
    return fmt::format("({:.1f}, {:.1f})", position.x, position.z);
}

}  // namespace Playtest
