#pragma once

#include <functional>

#include "game/world/interaction/interact_area.h"

namespace Playtest {

using namespace Tarnmoor;

/// One thing to do: go somewhere, and stand there until it is done.
struct Errand {
    std::string_view Purpose;  ///< Completes "on the way to ...".
    Ref<Transform> Place;
    Ref<InteractArea> Zone;        ///< To stand in; empty when coming near the place is enough.
    float Value = 0;               ///< Against other errands that take as long.
    std::function<bool()> IsOpen;  ///< False once it is done, or has lost its point.

    /// The middle of the zone.
    Vec3 Destination() const;
    /// Whether somebody at `position` stands well inside the zone, and so clear of the zones next to it.
    bool IsWellInside(const Vec3& position) const;
    /// "mop at Map/Toilet (3.0, 4.5)"
    std::string Describe() const;
};

/// A place on the floor: "(3.0, 4.5)".
std::string DescribePosition(const Vec3& position);

}  // namespace Playtest
