/*
 * Counts the marked bodies in the zone and swings the leaf as that count leaves zero or returns to
 * it. With two bodies, the first entry makes it 1 and opens, the second makes it 2 and moves
 * nothing, the first exit leaves 1, and the second exit closes.
 */
#include "game/world/kitchenline/door.h"

#include "game/core/progression/game_manager.h"
#include "game/world/actors/acting_animation_controller.h"
#include "game/world/helpers/scene_helpers.h"
#include "platform/animation/tweens.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace Hollowpine::Kitchenline {
namespace {

const RegisterComponent<Door> kDoor;

}  // namespace

void Door::Describe(Fields& fields) {
    fields("doorTransform", doorTransform)("openDuration", openDuration)("closeDuration", closeDuration);
    fields("audioSource", audioSource)("openAngle", openAngle);
}

void Door::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<Tarnmoor::DoorTrigger>()) return;
    ++count;
    OpenDoor(other.GetTransform());
}

void Door::OnTriggerExit(Collider& other) {
    if (!other.GetComponent<Tarnmoor::DoorTrigger>()) return;
    // Held at 0 or above: from -1 the next entry would only reach 0, and the door would stay shut.
    count = std::max(count - 1, 0);
    CloseDoor();
}

void Door::OpenDoor(const Transform& interactor) const {
    if (count != 1) return;
    if (audioSource && &interactor == &Tarnmoor::GameManager::Instance()->Player->GetTransform()) audioSource->Play();
    // The sign of the product gives the side. Exactly sideways is 0 and counts as in front.
    const bool isInFront = glm::dot(Normalized(interactor.Position() - Position()), GetTransform().Forward()) >= 0;
    // Ends a swing under way, so that two tweens never turn the leaf at once.
    Tweens::Kill(doorTransform);
    Tweens::LocalRotate(*doorTransform, isInFront ? openAngle : -openAngle, openDuration);
}

void Door::CloseDoor() const {
    if (count > 0) return;
    Tweens::Kill(doorTransform);
    Tweens::LocalRotate(*doorTransform, Vec3(0), closeDuration).SetEase(Ease::OutBounce);
}

}  // namespace Hollowpine::Kitchenline
