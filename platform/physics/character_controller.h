#pragma once

#include "platform/physics/collider.h"

namespace Platform {

/// An upright capsule that game code walks through the solid world. By default it stands on its object's origin.
/// It keeps no position of its own, so setting its transform is a teleport.
class CharacterController : public CapsuleCollider {
public:
    float StepOffset = 0.2f;  ///< Metres; it walks onto anything lower than this.

    CharacterController();
    void Describe(Fields& fields) override;

    /// Moves as far as the solids allow, sliding along walls; when it is inside one, it first steps out sideways.
    /// Gravity is the caller's to add. A controller that is not running stays where it is.
    void Move(const Vec3& motion);
    /// Whether the last move downwards ended on something.
    bool IsGrounded() const { return isGrounded; }
    /// What the last move achieved, in metres per second of the frame.
    Vec3 Velocity() const { return velocity; }

protected:
    bool MovesItself() const override { return true; }

private:
    Vec3 velocity;
    bool isGrounded = false;
};

}  // namespace Platform
