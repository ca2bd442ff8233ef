#pragma once

#include "game/core/common.h"
#include "platform/physics/character_controller.h"

namespace Tarnmoor {

/// Walks the player where the joystick points, always at full speed.
class CharacterMovementController : public Component {
public:
    /// The camera's heading in degrees, by which "up" on the joystick is turned into the world.
    static constexpr float kViewHeading = 45;

    float BaseMoveSpeed = 3;        ///< Metres per second.
    float AdditionalMoveSpeed = 0;  ///< From the speed level and the boost.
    float RotateSpeed = 360;        ///< Degrees per second.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    float MoveSpeed() const { return BaseMoveSpeed + AdditionalMoveSpeed; }
    /// The direction steered in this frame, or zero.
    Vec3 Movement() const { return movement; }
    bool IsMoving() const { return movement != Vec3(0); }

    void Warp(const Vec3& position, const Quat& rotation) const {
        GetTransform().SetPositionAndRotation(position, rotation);
    }
    /// As far as walls and furniture allow.
    void Move(const Vec3& amount) const { controller->Move(amount); }

private:
    std::string xAxis{kHorizontalAxis};
    std::string zAxis{kVerticalAxis};
    Ref<CharacterController> controller;
    Ref<Animator> animator;
    Vec3 movement;
    float verticalVelocity = 0;
};

}  // namespace Tarnmoor
