#pragma once

#include "game/world/actors/acting_animation_controller.h"
#include "game/world/stacks/base_stack.h"

namespace Tarnmoor {

/// What the player and employees have in common at a station: a stack in their hands, and a body that acts.
class Worker : public Component {
public:
    Ref<BaseStack> Stack;
    Ref<ActingAnimationController> AnimationController;  ///< Found on the same object.

    void Describe(Fields& fields) override { fields("Stack", Stack); }
    void OnCreate() override { AnimationController = GetComponent<ActingAnimationController>(); }
    void OnUpdate() override { AnimationController->SetStackForAnimation(Stack->Count()); }

    void PlayActingAnimation() const { AnimationController->PlayActingAnimation(); }
    void StopActingAnimation() const { AnimationController->StopActingAnimation(); }
    void PlayCleaningAnimation() const { AnimationController->PlayCleaningAnimation(); }
    void StopCleaningAnimation() const { AnimationController->StopCleaningAnimation(); }
    void SetActingAnimation(Asset<AnimationClip> clip) const {
        AnimationController->ChangeActingAnimation(std::move(clip));
    }

    /// Puts the body exactly there.
    virtual void SetPositionAndRotation(const Vec3& position, const Quat& rotation) = 0;
    void StandAt(const Transform& point) { SetPositionAndRotation(point.Position(), point.Rotation()); }
};

}  // namespace Tarnmoor
