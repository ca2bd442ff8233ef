#pragma once

#include "game/core/common.h"
#include "platform/render/particle_system.h"

namespace Tarnmoor {

/// Something that the player pays for: it appears when it is unlocked, or, like a barrier, it goes.
/// List it before its object's other components, which then wait for the unlock.
class Unlockable : public Component {
public:
    Ref<SceneObject> ObjectToActivateOnDestoy;    ///< Stands in for it until it is the next to be bought.
    Ref<SceneObject> ObjectToActivateOnTargeted;  ///< Shown while it is the next to be bought.
    Event<bool, Ref<SceneObject>> OnLevelUp;      ///< The flag is true for a purchase, false for a restored unlock.

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// In the player's language when the entity sheet has it as a key, and else as it is written.
    std::string UnlockName() const;
    /// How often it was unlocked.
    int Level() const { return level; }
    /// Marks it as the next to be bought, and returns where the pay-in zone belongs.
    Vec3 GetBuyingPoint() const;
    void Unlock(bool playAnimation);

private:
    void Celebrate() const;
    void MakeRoom() const;

    std::string unlockName;
    Vec3 buyingPoint;                  ///< From the object, in its own directions.
    bool isDestroyedOnUnlock = false;  ///< It goes instead of appearing, and so do all rules below turn round.
    std::vector<Ref<SceneObject>> activateControlList;  ///< Come with it.
    std::vector<Ref<SceneObject>> unlockChangeObject;   ///< Go when it comes.
    Ref<SceneObject> playerTeleportPosition;            ///< Where the buyer is pushed, so as not to be built in.
    Vec3 punchScale{0.1f, 0.2f, 0.1f};
    std::vector<Ref<SceneObject>> punchAnimationMeshList;
    Ref<ParticleSystem> unlockEffect;
    bool playPlayerAnimation = false;  ///< The player cheers.
    int level = 0;
};

}  // namespace Tarnmoor
