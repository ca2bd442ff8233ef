#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Metres per second squared.
inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Makes the colliders in and below its object a body, which trigger zones notice.
/// Unless it is kinematic, it also falls and tumbles, in the shape its solid colliders have when it begins to.
class RigidBody : public Component {
public:
    bool IsKinematic = false;  ///< Moved by its transform alone.
    bool UseGravity = true;
    float Mass = 1;  ///< Kilograms.
    Vec3 Velocity;   ///< Metres per second; kept up to date by the simulation, and may be set.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
