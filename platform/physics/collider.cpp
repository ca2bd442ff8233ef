/*
 * Turns box, sphere and capsule components into world shapes and lists them with the physics world
 * while they are enabled. WorldShape asks the derived class's Form for a scaled shape at the
 * origin, then turns and places it. The serial is drawn in OnCreate, not OnEnable, so switching a
 * collider off and on keeps its rank.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

const RegisterComponent<BoxCollider> kBoxCollider;
const RegisterComponent<SphereCollider> kSphereCollider;
const RegisterComponent<CapsuleCollider> kCapsuleCollider;

}  // namespace

void Collider::OnCreate() {
    serial = PhysicsWorld::Current().NextSerial();
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

Shape Collider::WorldShape() const {
    const Transform& pose = GetTransform();
    Shape shape = Form(glm::abs(pose.WorldScale()));
    shape.Rotation = pose.Rotation();
    // The offset takes the signed scale, so a mirrored object mirrors it too, while Form gets
    // absolute scales.
    shape.Center = pose.Position() + shape.Rotation * (Center * pose.WorldScale());
    return shape;
}

bool Collider::IsScenery() const {
    return !IsTrigger && !MovesItself() && !GetComponentInParent<RigidBody>();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Size", Size);
}

Shape BoxCollider::Form(const Vec3& scale) const {
    return {.HalfSize = glm::abs(Size) * scale / 2.f};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", Radius);
}

Shape SphereCollider::Form(const Vec3& scale) const {
    return {.Radius = std::abs(Radius) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", Radius)("Height", Height);
}

Shape CapsuleCollider::Form(const Vec3& scale) const {
    const float radius = std::abs(Radius) * std::max(scale.x, scale.z);
    // Height includes both caps: height 2 and radius 0.5 leave a half line of 0.5, and a height
    // below twice the radius leaves 0, a ball.
    return {.HalfSize = kUp * std::max(Height * scale.y / 2 - radius, 0.0f), .Radius = radius};
}

}  // namespace Platform
