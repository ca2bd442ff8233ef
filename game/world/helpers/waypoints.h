#pragma once

#include "game/core/common.h"

namespace Tarnmoor {

/// A path, whose points are its object's children in order.
class Waypoints : public Component {
public:
    int GetPointCount() const { return static_cast<int>(Object().Children().size()); }
    Transform& GetPoint(int index) const { return Object().Children().at(index)->GetTransform(); }
};

}  // namespace Tarnmoor
