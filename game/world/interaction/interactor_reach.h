#pragma once

#include "game/core/common.h"
#include "platform/physics/collider.h"

namespace Tarnmoor {

class InteractorController;

/// Where the stations feel the player: the floor that the player's body covers on screen.
///
/// The camera looks down at a slant, so the body is drawn over floor that lies beyond the feet, away from the camera.
/// A player who sees the body over a zone's marking expects the station to work while the feet are still short of it.
/// So the zones feel a capsule on the floor that runs from the feet to the point that the top of the head is drawn
/// over, as wide as the body. It sits on a child of the player with a kinematic body, and turns with the camera, not
/// with the player.
class InteractorReach : public Component {
public:
    Ref<InteractorController> Interactor;  ///< Whom the zones see.
    float BodyHeight = 1.5f;               ///< Metres from the feet to the top of the head as drawn.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnLateUpdate() override;

    /// Lays the capsule out for the main camera's view, or on the feet alone when there is no camera.
    void Aim();
    /// The point of the floor beyond the feet that the top of the head is drawn over.
    Vec3 HeadOnFloor() const { return headOnFloor; }

private:
    Ref<CapsuleCollider> shape;
    Vec3 headOnFloor;  ///< From the feet.
};

}  // namespace Tarnmoor
