#pragma once

#include "game/core/common.h"
#include "game/core/kinds.h"

namespace Tarnmoor {

/// One pooled thing that is carried or stored: an ingredient, a food, trash or a bill.
class StackItem : public Component {
public:
    StackType Type = StackType::NONE;
    float Height = 0.3f;  ///< Metres that it takes in a column.

    void Describe(Fields& fields) override { fields("Type", Type)("Height", Height)("jumpPower", jumpPower); }

    /// Throws it to `targetPosition` in one arc, in place of whatever animation it had.
    StackItem& Jump(const Vec3& targetPosition);
    /// Runs `action` once, when the next jump has ended.
    StackItem& OnComplete(std::function<void()> action);
    /// Throws it to `targetPosition`, where it goes back to its pool.
    void JumpAndVanish(const Vec3& targetPosition);

private:
    float jumpPower = 2.5f;  ///< Metres from the straight line to the top of the arc.
    std::function<void()> onLanded;
};

}  // namespace Tarnmoor
