#pragma once

#include "game/core/common.h"
#include "platform/animation/animator.h"

namespace Tarnmoor {

/// Tells the body of the player or an employee what it is busy with.
class ActingAnimationController : public Component {
public:
    Ref<Platform::Animator> Animator;

    void Describe(Fields& fields) override { fields("Animator", Animator); }

    void PlayActingAnimation() const { Animator->SetBool("IsActing", true); }
    void StopActingAnimation() const { Animator->SetBool("IsActing", false); }
    void PlayCleaningAnimation() const { Animator->SetBool("IsCleaning", true); }
    void StopCleaningAnimation() const { Animator->SetBool("IsCleaning", false); }
    /// Each station has its own working motion.
    void ChangeActingAnimation(Asset<AnimationClip> clip) const { Animator->OverrideClip("Acting", std::move(clip)); }
    void SetStackForAnimation(int stackCount) const {
        Animator->SetFloat("StackCount", static_cast<float>(stackCount));
    }
};

}  // namespace Tarnmoor
