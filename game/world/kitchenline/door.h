#pragma once

#include "game/core/common.h"

namespace Hollowpine::Kitchenline {

using namespace Platform;

/// A swing door in a trigger zone. The first marked body to come swings it, and it bounces shut behind the last.
class Door : public Component {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Acts only for the first body in the zone. Only the player hears the door.
    void OpenDoor(const Transform& interactor) const;
    /// Acts only when the zone is empty.
    void CloseDoor() const;

private:
    Ref<Transform> doorTransform;  ///< The leaf.
    float openDuration = 0.4f;     ///< Seconds.
    float closeDuration = 0.5f;
    Ref<AudioSource> audioSource;
    Vec3 openAngle{0, 90, 0};  ///< For a body that comes from the front; the other way for one from behind.
    int count = 0;             ///< Bodies in the zone.
};

}  // namespace Hollowpine::Kitchenline
