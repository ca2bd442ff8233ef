#pragma once

#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"

namespace Tarnmoor {

/// Walks where the joystick or the keys point on the screen, and is found where it was left at the next launch.
class RoomPlayer : public Platform::Component {
public:
    Platform::Ref<Platform::CharacterController> Body;
    Platform::Ref<Platform::Animator> Animator;
    float Speed = 4;        ///< Metres a second.
    float TurnSpeed = 900;  ///< Degrees a second.

    void Describe(Platform::Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
};

}  // namespace Tarnmoor
