/*
 * Throws pooled items along an arc and runs a stored action once on landing.
 */
#include "game/world/stacks/stack_item.h"

#include "game/core/managers/pool_manager.h"
#include "platform/animation/tweens.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<StackItem> kStackItem;

constexpr float kJumpTime = 0.3f;

}  // namespace

StackItem& StackItem::Jump(const Vec3& targetPosition) {
    Tweens::Kill(GetTransform());
    Tweens::Jump(GetTransform(), targetPosition, jumpPower, 1, kJumpTime).OnComplete(this, [this] {
        // The action is looked up on landing, so OnComplete may follow Jump in the same chain;
        // emptying onLanded before the call lets the action set another.
        if (const std::function<void()> action = std::exchange(onLanded, nullptr)) action();
    });
    return *this;
}

StackItem& StackItem::OnComplete(std::function<void()> action) {
    onLanded = std::move(action);
    return *this;
}

void StackItem::JumpAndVanish(const Vec3& targetPosition) {
    Jump(targetPosition).OnComplete([this] { PoolManager::Instance()->Despawn(this); });
}

}  // namespace Tarnmoor
