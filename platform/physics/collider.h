#pragma once

#include "platform/physics/shape.h"
#include "platform/scene/component.h"

namespace Platform {

/// A volume that is either solid or a trigger zone. Its fields may be changed at any time.
///
/// A trigger and another collider hear of each other when at least one of them is a `CharacterController` or belongs
/// to a `RigidBody`. Solid scenery, which is neither, is never reported.
class Collider : public Component {
public:
    bool IsTrigger = false;
    Vec3 Center;  ///< In the object's space.

    void Describe(Fields& fields) override { fields("IsTrigger", IsTrigger)("Center", Center); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Both hold for an inactive collider too.
    Shape WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().Extents(); }

    /// Whether it is part of what stands still: solid, and moved by no controller or body.
    bool IsScenery() const;

protected:
    /// The shape around the origin, for an object of that scale.
    virtual Shape Form(const Vec3& scale) const = 0;
    virtual bool MovesItself() const { return false; }

private:
    friend class PhysicsWorld;

    std::uint32_t serial = 0;  ///< Counts colliders as they are created, and orders their reports.
    int place = -1;            ///< In the world's list, while it runs.
};

/// A box along the object's axes.
class BoxCollider : public Collider {
public:
    Vec3 Size{1};

    void Describe(Fields& fields) override;

protected:
    Shape Form(const Vec3& scale) const override;
};

/// A ball, which grows with the largest of the object's scales.
class SphereCollider : public Collider {
public:
    float Radius = 0.5f;

    void Describe(Fields& fields) override;

protected:
    Shape Form(const Vec3& scale) const override;
};

/// A capsule along the object's y axis.
class CapsuleCollider : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2;  ///< From tip to tip.

    void Describe(Fields& fields) override;

protected:
    Shape Form(const Vec3& scale) const override;
};

}  // namespace Platform
