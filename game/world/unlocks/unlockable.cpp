#include "game/world/unlocks/unlockable.h"

#include "game/core/managers/language_manager.h"
#include "game/core/managers/sound_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/core/progression/review_prompt.h"
#include "game/world/actors/acting_animation_controller.h"
#include "game/world/actors/character_movement_controller.h"
#include "platform/animation/tweens.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<Unlockable> kUnlockable;

}  // namespace

void Unlockable::Describe(Fields& fields) {
    fields("unlockName", unlockName)("buyingPoint", buyingPoint)("isDestroyedOnUnlock", isDestroyedOnUnlock);
    fields("activateControlList", activateControlList)("unlockChangeObject", unlockChangeObject);
    fields("ObjectToActivateOnDestoy", ObjectToActivateOnDestoy);
    fields("ObjectToActivateOnTargeted", ObjectToActivateOnTargeted);
    fields("playerTeleportPosition", playerTeleportPosition)("playPlayerAnimation", playPlayerAnimation);
    fields("punchScale", punchScale)("punchAnimationMeshList", punchAnimationMeshList)("unlockEffect", unlockEffect);
}

void Unlockable::OnCreate() {
    SetActive(isDestroyedOnUnlock);
    SetActiveIfPresent(ObjectToActivateOnDestoy, !isDestroyedOnUnlock);
    // Followers copy the state in the hierarchy, so an inactive parent keeps them off too.
    // SetActive must have run before.
    for (const Ref<SceneObject>& follower : activateControlList)
        SetActiveIfPresent(follower, Object().IsActiveInHierarchy());
    for (const Ref<SceneObject>& replaced : unlockChangeObject) SetActiveIfPresent(replaced, !isDestroyedOnUnlock);
}

std::string Unlockable::UnlockName() const {
    const std::string translated = LanguageManager::Instance()->GetTextData(LanguageDataType::Entity, unlockName);
    return translated.empty() ? unlockName : translated;
}

Vec3 Unlockable::GetBuyingPoint() const {
    SetActiveIfPresent(ObjectToActivateOnDestoy, isDestroyedOnUnlock);
    // The marker is for the first purchase only; from level 1 on it stays hidden.
    if (level == 0) SetActiveIfPresent(ObjectToActivateOnTargeted, true);
    // The offset turns with the object but is not scaled: after a half turn about y, (1, 0, 2)
    // becomes (-1, 0, -2).
    return Position() + GetTransform().Rotation() * buyingPoint;
}

void Unlockable::Unlock(bool playAnimation) {
    SetActive(!isDestroyedOnUnlock);
    // Set again here, so that an unlock ends in the same state whether or not GetBuyingPoint came
    // first.
    SetActiveIfPresent(ObjectToActivateOnDestoy, isDestroyedOnUnlock);
    SetActiveIfPresent(ObjectToActivateOnTargeted, false);
    // Counted before the event, so that a listener that reads Level() gets the new value.
    ++level;
    OnLevelUp.Raise(playAnimation, nullptr);

    for (const Ref<SceneObject>& follower : activateControlList) {
        // An empty entry is logged, and the loop goes on with the others.
        if (!follower) Log::Error("activateControlList 비어있는 항목 있음: {}", Name());
        SetActiveIfPresent(follower, Object().IsActiveInHierarchy());
    }
    for (const Ref<SceneObject>& replaced : unlockChangeObject) SetActiveIfPresent(replaced, isDestroyedOnUnlock);
    // A restored unlock ends here, without sound, push or review prompt.
    if (!playAnimation) return;
    Celebrate();
    MakeRoom();
    ReviewPrompt::Instance()->TryShowReviewWhenUnlock();
}

void Unlockable::Celebrate() const {
    for (const Ref<SceneObject>& mesh : punchAnimationMeshList) {
        if (mesh) Tweens::PunchScale(mesh->GetTransform(), punchScale, 0.3f);
    }
    if (unlockEffect) unlockEffect->Play();
    SoundManager::Instance()->PlaySoundUI("unlock");
    if (!playPlayerAnimation) return;
    const ActingAnimationController& player = *GameManager::Instance()->Player;
    player.Animator->SetTrigger("OnEmotion");
    player.GetTransform().SetRotation(AngleAxis(180, kUp));
}

void Unlockable::MakeRoom() const {
    constexpr float kNearEnough = 0.3f;
    if (!playerTeleportPosition) return;
    const ActingAnimationController& player = *GameManager::Instance()->Player;
    const Vec3 way = playerTeleportPosition->Position() - player.Position();
    // Stops 0.3 short of the target: from 2.0 away the player moves 1.7, and from 0.2 not at all.
    // The test below also keeps a zero vector from being normalized.
    const float distance = glm::length(way) - kNearEnough;
    if (distance > 0) player.GetComponent<CharacterMovementController>()->Move(Normalized(way) * distance);
}

}  // namespace Tarnmoor
